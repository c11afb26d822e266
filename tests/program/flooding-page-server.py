"""Serves a page on 127.0.0.1 that writes to its console in a loop, terminal escape codes
included, then asks for "/flooded". Prints its port, then each path asked for, one a line."""

from path_logging_server import serve

PAGE = rb"""<html><body><script>
for (let i = 0; i < 200000; i++) {
  console.error('\x1b[31m\x1b]0;flooded\x07 flood ' + i);
  console.log('js ' + i);
}
fetch('/flooded');
</script></body></html>"""


serve({"/show.php": (PAGE, "text/html")})
