"""A web server on 127.0.0.1 for checks of the real program: answers each path from a table of
(body, content type), the first entry for any path not in it; prints its port, then each path
asked for, one a line."""

import http.server


def serve(answers):
    default = next(iter(answers.values()))

    class Handler(http.server.BaseHTTPRequestHandler):
        def do_GET(self):
            body, kind = answers.get(self.path, default)
            self.send_response(200)
            self.send_header("Content-Type", kind)
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            self.wfile.write(body)
            print(self.path, flush=True)

        def log_message(self, *arguments):
            pass

    server = http.server.HTTPServer(("127.0.0.1", 0), Handler)
    print(server.server_address[1], flush=True)
    server.serve_forever()
