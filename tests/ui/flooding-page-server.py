"""Serves a page on 127.0.0.1 that writes to its console in a loop, terminal escape codes
included, then asks for "/flooded". Prints its port, then each path asked for, one a line."""

import http.server

PAGE = rb"""<html><body><script>
for (let i = 0; i < 200000; i++) {
  console.error('\x1b[31m\x1b]0;flooded\x07 flood ' + i);
  console.log('js ' + i);
}
fetch('/flooded');
</script></body></html>"""


class Handler(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        self.send_response(200)
        self.send_header("Content-Type", "text/html")
        self.send_header("Content-Length", str(len(PAGE)))
        self.end_headers()
        self.wfile.write(PAGE)
        print(self.path, flush=True)

    def log_message(self, *arguments):
        pass


server = http.server.HTTPServer(("127.0.0.1", 0), Handler)
print(server.server_address[1], flush=True)
server.serve_forever()
