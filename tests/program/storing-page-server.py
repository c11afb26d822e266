"""Serves a page on 127.0.0.1 that stores all it can: IndexedDB, the Cache API, a service worker
and local storage. The start page, fetched through this server as a proxy, is plain HTTP, where
service workers and the Cache API do not exist; it sends the pane on to the same server as
127.0.0.1, an origin where they do. Prints its port, then each path asked for, one a line;
"/stored" comes once the page has finished storing."""

from path_logging_server import serve

START_PAGE = b"""<html><body><script>
location.replace('http://127.0.0.1:@PORT@/store.html');
</script></body></html>"""

STORING_PAGE = b"""<html><body><script>
const database = new Promise(done => {
  const request = indexedDB.open('db', 1);
  request.onupgradeneeded = () => request.result.createObjectStore('s');
  request.onsuccess = () => {
    const writing = request.result.transaction('s', 'readwrite');
    writing.objectStore('s').put('v', 'k');
    writing.oncomplete = done;
    writing.onerror = done;
  };
  request.onerror = done;
});
const cache = caches.open('c').then(c => c.put('/x', new Response('data'))).catch(() => {});
const worker = navigator.serviceWorker.register('/worker.js')
  .then(r => new Promise(done => setTimeout(done, 500))).catch(() => {});
try { localStorage.setItem('k', 'v'); } catch (e) {}
Promise.all([database, cache, worker]).then(() => fetch('/stored'));
</script></body></html>"""

WORKER = b"""self.addEventListener('install', e =>
  e.waitUntil(caches.open('w').then(c => c.put('/y', new Response('y')))));"""


serve({"/show.php": (START_PAGE, "text/html"), "/store.html": (STORING_PAGE, "text/html"),
       "/worker.js": (WORKER, "text/javascript")})
