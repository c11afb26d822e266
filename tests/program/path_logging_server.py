"""A web server on 127.0.0.1 for checks of the real program: answers each path from a table of
(body, content type), the first entry for any path not in it; prints its port, then each path
asked for, one a line. It serves as the program's web proxy too, whatever host is asked for.
"@PORT@" in a body stands for the server's port."""

import http.server
import urllib.parse


def serve(answers):
    class Handler(http.server.BaseHTTPRequestHandler):
        def do_GET(self):
            # As a proxy, the request names the whole address.
            path = urllib.parse.urlsplit(self.path).path or "/"
            body, kind = answers.get(path, default)
            self.send_response(200)
            self.send_header("Content-Type", kind)
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            self.wfile.write(body)
            print(path, flush=True)

        def log_message(self, *arguments):
            pass

    server = http.server.HTTPServer(("127.0.0.1", 0), Handler)
    port = str(server.server_address[1]).encode()
    answers = {path: (body.replace(b"@PORT@", port), kind)
               for path, (body, kind) in answers.items()}
    default = next(iter(answers.values()))
    print(port.decode(), flush=True)
    server.serve_forever()
