"""A name server of the tests' own, on UDP port 53 of the address given: answers what the
folder's files say, and writes down every question it is asked.
    stand-in-resolver.py ADDRESS FOLDER
FOLDER/answers   "NAME ADDRESS" lines, read anew for each question: NAME has that IPv4 address.
FOLDER/silent    NAME lines: questions for NAME get no answer at all, as from a resolver that hangs.
FOLDER/questions each question asked, "NAME TYPE" (A, AAAA, or the type's number), one a line.
Every other name does not exist. Writes "ready" to FOLDER/ready once it listens."""

import os
import socket
import struct
import sys

TYPE_A, TYPE_AAAA = 1, 28
TYPE_NAMES = {TYPE_A: "A", TYPE_AAAA: "AAAA"}
NO_SUCH_NAME = 3


def table(path):
    try:
        with open(path) as lines:
            return [line.split() for line in lines if line.strip()]
    except FileNotFoundError:
        return []


def question(packet):
    """The name, its type and where the question ends."""
    labels, at = [], 12
    while packet[at]:
        labels.append(packet[at + 1:at + 1 + packet[at]].decode("ascii", "replace"))
        at += 1 + packet[at]
    kind = struct.unpack("!H", packet[at + 1:at + 3])[0]
    return ".".join(labels).lower(), kind, at + 5


def reply(packet, end, kind, address):
    """The answer to the question: ADDRESS is the name's IPv4 address, or None where the name
    does not exist. A name that exists has no IPv6 address, which is no error."""
    exists = address is not None
    gives_address = exists and kind == TYPE_A
    flags = 0x8180 | (0 if exists else NO_SUCH_NAME)
    ident = struct.unpack("!H", packet[:2])[0]
    message = struct.pack("!HHHHHH", ident, flags, 1, 1 if gives_address else 0, 0, 0)
    message += packet[12:end]
    if gives_address:
        # The name by a pointer to the question's, class IN, not to be kept.
        message += struct.pack("!HHHIH", 0xC00C, TYPE_A, 1, 0, 4) + socket.inet_aton(address)
    return message


def main():
    address, folder = sys.argv[1:3]
    server = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
    server.bind((address, 53))
    with open(os.path.join(folder, "ready"), "w") as ready:
        ready.write("ready\n")
    while True:
        packet, sender = server.recvfrom(4096)
        try:
            name, kind, end = question(packet)
        except (IndexError, struct.error):
            continue
        with open(os.path.join(folder, "questions"), "a") as questions:
            questions.write(f"{name} {TYPE_NAMES.get(kind, kind)}\n")
        if [name] in table(os.path.join(folder, "silent")):
            continue
        known = {entry[0].lower(): entry[1] for entry in table(os.path.join(folder, "answers"))
                 if len(entry) == 2}
        server.sendto(reply(packet, end, kind, known.get(name)), sender)


main()
