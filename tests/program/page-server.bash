# Sourced by the checks of the real program against pages that the tests serve. The program
# always opens its own start page; the browser engine is told to fetch it through a server on
# 127.0.0.1 as its web proxy, which answers with the test's page.
#   start_page_server SERVER.py REQUESTS   sets server (its process) and page_flags (for
#                                          QTWEBENGINE_CHROMIUM_FLAGS); REQUESTS gets its port,
#                                          then each path asked for
#   wait_for_request PATH REQUESTS PID SECONDS   true once PATH was asked for; false when PID
#                                                ends or the time is up

start_page_server() {
    python3 "$1" >"$2" &
    server=$!
    for ((tick = 0; tick < 50; tick++)); do
        [[ -s $2 ]] && break
        sleep 0.1
    done
    local port
    port=$(head -n 1 "$2")
    [[ -n $port ]] || { echo "FAIL: the page server did not start"; exit 1; }
    page_flags="--proxy-server=http://127.0.0.1:$port"
}

wait_for_request() {
    local path=$1 requests=$2 pid=$3 seconds=$4
    for ((tick = 0; tick < seconds * 10; tick++)); do
        grep -qx "$path" "$requests" && return 0
        kill -0 "$pid" 2>/dev/null || return 1
        sleep 0.1
    done
    grep -qx "$path" "$requests"
}
