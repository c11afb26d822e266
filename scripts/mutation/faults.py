"""The faults scripts/mutation-test puts into a C++ source, one at a time: what each changes,
found from the text alone.

A fault replaces the lines `first` to `last` (numbered from 1) with `faulty`, which may itself
span lines. Nothing inside a string or character literal or a comment is changed, and a number is
changed only where it stands alone, not inside a name such as Rows192.
"""

import dataclasses
import re

# Each relational or logical operator and what it becomes.
RELATIONS = [(" < ", " <= "), (" <= ", " < "), (" > ", " >= "), (" >= ", " > "),
             (" == ", " != "), (" != ", " == "), (" && ", " || "), (" || ", " && ")]
BOOLEANS = [("true", "false"), ("false", "true")]
# Qt's case sensitivity, which the tests must tell apart.
SWAPPED_VALUES = [("Qt::CaseInsensitive", "Qt::CaseSensitive"),
                  ("Qt::CaseSensitive", "Qt::CaseInsensitive")]
CONDITION_START = re.compile(r"\b(if|while) \(")
# A condition that declares what it tests, as in `if (auto* dialog = ...)`.
DECLARATION = re.compile(r"^(?:const\s+)?[A-Za-z_][\w:<>]*(?:\s*[*&]+\s*|\s+)(\w+)\s*=(?!=)")
RETURN = re.compile(r"^(\s*)return (.+);$")
CALL_STATEMENT = re.compile(r"^\s*[A-Za-z_][\w:>.-]*(\([^;]*\)|->\w+\([^;]*\));$")
ASSIGNMENT_STATEMENT = re.compile(r"^\s*[A-Za-z_][\w.\->\[\]]*\s*([-+*/|&]?=)\s*[^=].*;$")
STEP_STATEMENT = re.compile(r"^\s*(\+\+|--)?[A-Za-z_][\w.\->\[\]]*(\+\+|--)?;$")
CASE_LABEL = re.compile(r"^\s*case\b.*[^:]:$")
NUMBER = re.compile(r"(?<![\w.])(\d+)(?![\w.])")
ENUMERATOR = re.compile(r"\b((?:[A-Z]\w*::)+)([A-Za-z_]\w*)\b")
# A function's first line, at the top level or in a class at the top level; its body ends at a
# closing brace as far in.
FUNCTION_START = re.compile(
    r"^( {0,4})(?!(if|else|for|while|switch|return|case|do|namespace|class|struct)\b)"
    r"[A-Za-z~][\w:<>,*& ~]*\(")


@dataclasses.dataclass(frozen=True)
class Fault:
    first: int
    last: int
    original: str
    faulty: str


def one_line(text):
    """A stretch of code as one line, for records and the equivalents list."""
    return " ".join(part.strip() for part in text.split("\n")).strip()


def code_spans(line):
    """The stretches of the line outside string and character literals and comments."""
    spans, start, quote, index = [], 0, None, 0
    while index < len(line):
        char = line[index]
        if quote:
            if char == "\\":
                index += 1
            elif char == quote:
                quote, start = None, index + 1
        elif line.startswith("//", index):
            break
        elif char in "\"'":
            spans.append((start, index))
            quote = char
        index += 1
    if not quote:
        spans.append((start, index))
    return spans


def in_code(line, at, length):
    return any(begin <= at and at + length <= end for begin, end in code_spans(line))


def replacements(line, old, new):
    for begin, end in code_spans(line):
        at = line.find(old, begin, end)
        while at >= 0 and at + len(old) <= end:
            yield line[:at] + new + line[at + len(old):]
            at = line.find(old, at + 1, end)


def code_characters(text, begin, end):
    """Each character of text[begin:end] outside string and character literals, with its index
    and how deep in brackets it stands (a bracket counts with what it encloses)."""
    depth, quote, index = 0, None, begin
    while index < end:
        char = text[index]
        if quote:
            if char == "\\":
                index += 1
            elif char == quote:
                quote = None
        elif char in "\"'":
            quote = char
        else:
            depth += char in "([{"
            yield index, char, depth
            depth -= char in ")]}"
        index += 1


def closing_bracket(text, opening):
    """Where the bracket that `opening` opens closes, outside literals; -1 if it does not."""
    pairs = {"(": ")", "{": "}", "[": "]"}
    for index, char, depth in code_characters(text, opening, len(text)):
        if depth == 1 and char in pairs.values():
            return index if char == pairs[text[opening]] else -1
    return -1


def top_level_parts(text, begin, end, separator):
    """The stretches of text[begin:end] between the separators that stand outside brackets and
    literals, as (start, end) pairs."""
    parts, start = [], begin
    for index, _, depth in code_characters(text, begin, end):
        if depth == 0 and index >= start and text.startswith(separator, index):
            parts.append((start, index))
            start = index + len(separator)
    parts.append((start, end))
    return parts


def without_each_part(text, begin, end, separator):
    """The text with one of the separated parts of text[begin:end] left out, for each part."""
    parts = top_level_parts(text, begin, end, separator)
    if len(parts) < 2:
        return
    for index, (start, stop) in enumerate(parts):
        if index + 1 < len(parts):
            cut_end = parts[index + 1][0]
            cut_start = start
        else:
            cut_start, cut_end = parts[index - 1][1], stop
        if text[start:stop].strip():
            yield text[:cut_start] + text[cut_end:]


def condition_faults(lines, index):
    """Faults of the `if` or `while` condition that starts on lines[index], which may be wrapped
    over several lines: negated, always true, always false. An if's init-statement stays, so that
    what it declares still exists; a condition that is itself a declaration becomes one, testing
    the name it declares. A while has no init-statement: a declaration there is left alone."""
    line = lines[index]
    match = CONDITION_START.search(line)
    if not match or not in_code(line, match.start(), len(match.group(0))):
        return
    # The condition may run on over the next lines, up to the brace that opens the body.
    for last in range(index, min(index + 8, len(lines))):
        text = "\n".join(lines[index:last + 1])
        opening = match.end() - 1
        closing = closing_bracket(text, opening)
        if closing < 0:
            continue
        if text[closing:].strip() != ") {":
            return
        condition = text[opening + 1:closing]
        init, _, tested = condition.rpartition("; ")
        declaration = DECLARATION.match(tested)
        if declaration and not init:
            if match.group(1) == "while":
                return
            init, tested = tested, declaration.group(1)
        head = text[:opening + 1] + (init + "; " if init else "")
        tail = text[closing:]
        for replaced in ("!(" + tested + ")", "true", "false"):
            yield Fault(index + 1, last + 1, text, head + replaced + tail)
        # One alternative left out, on the condition written as one line.
        joined = lines[index] + "".join(" " + part.strip() for part in lines[index + 1:last + 1])
        joined_closing = closing_bracket(joined, opening)
        for separator in (" || ", " && "):
            for shorter in without_each_part(joined, opening + 1, joined_closing, separator):
                yield Fault(index + 1, last + 1, text, shorter)
        return


def line_faults(line, known, starts_statement=True):
    """Faults that change one line in place; `known` maps each qualifier the file uses to the
    names it uses under it. A line that goes on from the one before (`starts_statement` false) is
    not deleted as a statement."""
    stripped = line.strip()
    for old, new in RELATIONS + SWAPPED_VALUES:
        # An operator may end a line that a wrapped condition goes on from.
        for changed in replacements(line + " ", old, new):
            yield changed[:-1]
    for old, new in BOOLEANS:
        for begin, end in code_spans(line):
            for match in re.finditer(rf"\b{old}\b", line[begin:end]):
                at = begin + match.start()
                yield line[:at] + new + line[at + len(old):]
    for begin, end in code_spans(line):
        for match in NUMBER.finditer(line, begin, end):
            value = int(match.group(1))
            for changed in (value + 1, value - 1):
                if changed >= 0:
                    yield line[:match.start()] + str(changed) + line[match.end():]
    yield from enumerators_replaced(line, known)
    yield from arguments_swapped(line)
    yield from lists_shortened(line)
    returned = RETURN.match(line)
    if returned and returned.group(2) not in ("{}", "true", "false", "std::nullopt", "nullptr"):
        yield f"{returned.group(1)}return {{}};"
    if starts_statement and is_deletable_statement(line) and \
            not stripped.startswith(("return", "delete")):
        yield line[:len(line) - len(line.lstrip())] + ";"
    if CASE_LABEL.match(code_of(line)):
        yield line[:len(line) - len(line.lstrip())] + "// " + stripped


def code_of(line):
    """The line without a comment at its end."""
    spans = code_spans(line)
    return line[:spans[-1][1]].rstrip() if spans else line


def is_deletable_statement(line):
    code = code_of(line)
    return bool(CALL_STATEMENT.match(code) or ASSIGNMENT_STATEMENT.match(code) or
                STEP_STATEMENT.match(code)) and "{" not in code


def enumerators_replaced(line, known):
    """Each qualified value (an enumerator, a flag, a constant) replaced by another of the same
    qualifier that the file uses."""
    for begin, end in code_spans(line):
        for match in ENUMERATOR.finditer(line, begin, end):
            qualifier, name = match.groups()
            if name not in known.get(qualifier, ()):
                continue
            for other in sorted(known[qualifier]):
                if other != name and same_family(name, other):
                    yield line[:match.start(2)] + other + line[match.end(2):]


def arguments_swapped(line):
    """Two neighbouring arguments of a call, each a plain name, given the other way round: another
    value of the same kind in scope, such as a column for a row."""
    for begin, end in code_spans(line):
        at = line.find("(", begin, end)
        while at >= 0:
            closing = closing_bracket(line, at)
            if closing > at:
                parts = top_level_parts(line, at + 1, closing, ", ")
                for (a, b), (c, d) in zip(parts, parts[1:]):
                    first, second = line[a:b].strip(), line[c:d].strip()
                    if re.fullmatch(r"[A-Za-z_]\w*", first) and \
                            re.fullmatch(r"[A-Za-z_]\w*", second) and first != second and \
                            not {first, second} & {"true", "false", "nullptr", "this"}:
                        yield line[:a] + line[c:d] + line[b:c] + line[a:b] + line[d:]
            at = line.find("(", at + 1, end)


def lists_shortened(line):
    """One entry dropped from a list of alternatives: a braced list, flags joined with `|`, or a
    condition's `||` and `&&` chain (conditions on lines of their own)."""
    for begin, end in code_spans(line):
        at = line.find("{", begin, end)
        while at >= 0:
            closing = closing_bracket(line, at)
            if closing > at + 1 and "," in line[at:closing]:
                yield from without_each_part(line, at + 1, closing, ", ")
            at = line.find("{", at + 1, end)
        for old in (" | ",):
            if old in line[begin:end]:
                yield from flags_shortened(line, begin, end)


def flags_shortened(line, begin, end):
    """A flag left out of each group joined by `|` in line[begin:end]."""
    groups = [(begin, end)]
    for index in range(begin, end):
        if line[index] == "(":
            closing = closing_bracket(line, index)
            if closing > 0:
                groups.append((index + 1, closing))
    for start, stop in groups:
        parts = top_level_parts(line, start, stop, " | ")
        if len(parts) > 1 and all(ENUMERATOR.fullmatch(line[a:b].strip()) for a, b in parts):
            yield from without_each_part(line, start, stop, " | ")


def same_family(name, other):
    """Whether two names under one qualifier look like values of one enumeration: Key_Return and
    Key_Enter, WindowMaximized and WindowNoState, ShiftModifier and AltModifier."""
    def words(text):
        return re.findall(r"[A-Z][a-z0-9]*|[a-z0-9]+", text.split("_")[0])
    first, second = words(name), words(other)
    return bool(first and second and (first[0] == second[0] or first[-1] == second[-1]))


def qualified_names(text):
    """The names the file uses under each qualifier, such as Qt:: -> {Key_Return, Key_Enter}."""
    known = {}
    for line in text.split("\n"):
        for begin, end in code_spans(line):
            for match in ENUMERATOR.finditer(line, begin, end):
                qualifier, name = match.groups()
                # Values, not types or functions: a name in capitals or after a Key_-like prefix.
                if name[0].isupper() and not line[match.end():match.end() + 1] in "(<:":
                    known.setdefault(qualifier, set()).add(name)
    return known


def faults_in_text(text):
    """Every fault of a source, in order."""
    lines = text.split("\n")
    known = qualified_names(text)
    previous = ""
    for index, line in enumerate(lines):
        stripped = line.strip()
        if not stripped or stripped.startswith(("#", "//", "*", "/*")):
            continue
        starts_statement = not previous or previous.endswith((";", "{", "}", ":"))
        previous = code_of(line).strip()
        seen = set()
        for faulty in line_faults(line, known, starts_statement):
            if faulty != line and faulty not in seen:
                seen.add(faulty)
                yield Fault(index + 1, index + 1, line, faulty)
        for fault in condition_faults(lines, index):
            if fault.faulty not in seen:
                seen.add(fault.faulty)
                yield fault


def functions_of(lines):
    """For each line, the number of the line that starts its function (0 outside one)."""
    owner, current, end = [], 0, None
    for number, line in enumerate(lines, 1):
        start = FUNCTION_START.match(line)
        if not current and start and not line.rstrip().endswith(";"):
            if line.rstrip().endswith("}"):
                # A function on one line.
                owner.append(number)
                continue
            current, end = number, start.group(1) + "}"
        owner.append(current)
        if current and line.rstrip() in (end, end + ";") and number != current:
            current = 0
    return owner


def apply(text, fault):
    """The source with the fault put in."""
    lines = text.split("\n")
    return "\n".join(lines[:fault.first - 1] + fault.faulty.split("\n") + lines[fault.last:])


def read_equivalents(text):
    """Faults listed as changing nothing a user could see, as (file, original, faulty), each a
    block of four lines: the file, "- " and the original, "+ " and the faulty code (each as one
    line), "= " and the reason; blocks apart by blank lines, "#" lines are comments."""
    known = set()
    block = []
    for line in text.split("\n") + [""]:
        if line.startswith("#"):
            continue
        if line.strip():
            block.append(line)
            continue
        if block:
            if len(block) != 4 or [entry[:2] for entry in block[1:]] != ["- ", "+ ", "= "]:
                raise ValueError("not an equivalent fault: " + " / ".join(block))
            known.add((block[0].strip(), one_line(block[1][2:]), one_line(block[2][2:])))
            block = []
    return known
