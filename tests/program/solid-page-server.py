"""Serves a start page of one colour, magenta, that fills its view edge to edge. Prints its port,
then each path asked for, one a line."""

from path_logging_server import serve

PAGE = b"<html><body style='margin:0;background:#ff00ff'></body></html>"

serve({"/show.php": (PAGE, "text/html")})
