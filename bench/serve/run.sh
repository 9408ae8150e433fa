#!/usr/bin/env bash
# orlenta-serve against nginx on loopback, in the same run: eight BSB chapters, wrk with 2 threads
# and 64 connections, ORLENTA_BENCH_SECONDS per run (default 10), ORLENTA_BENCH_ROUNDS rounds
# (default 3) with the order of the servers turned round each round. Two comparisons:
#   identity  no Accept-Encoding: orlenta-serve's decoded bytes against nginx sending the
#             uncompressed files with sendfile;
#   br        "Accept-Encoding: gzip, deflate, br": orlenta-serve's stored Brotli streams against
#             nginx's brotli_static (Debian's ngx_brotli module) over the same streams written out
#             as .br files, and against gzip_static (.gz files at gzip -9), what nginx does
#             without that module.
# Requests/s and p99 latency of each run, then medians. No root: nginx runs with its own
# configuration in a temporary folder, on a free high port, not as a daemon.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:?usage: bench/serve/run.sh BUILD_DIR}
seconds=${ORLENTA_BENCH_SECONDS:-10}
rounds=${ORLENTA_BENCH_ROUNDS:-3}
content_dir=${CONTENT_DIR:-$(cd "$here/../../.." && pwd)/shared/sample-content}
chapters=(
  corpus/bsb-ot-2026-10-07-v1/GEN/1.json
  corpus/bsb-ot-2026-10-07-v1/PSA/119.json
  corpus/bsb-2026-09-05-m2-v1/MAT/5.json
  corpus/bsb-2026-09-05-m2-v1/LUK/2.json
  corpus/bsb-2026-09-05-m2-v1/JHN/3.json
  corpus/bsb-2026-09-05-m2-v1/ROM/8.json
  corpus/bsb-2026-09-05-m2-v1/HEB/11.json
  corpus/bsb-2026-09-05-m2-v1/REV/21.json
)
accept_br="gzip, deflate, br"

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

# The eight files, packed into a table for orlenta-serve and laid out on disk for nginx.
mkdir -p "$work/tree/content" "$work/tree/interface" "$work/www"
for chapter in "${chapters[@]}"; do
  install -D -m 644 "$content_dir/$chapter" "$work/tree/content/$chapter"
  install -D -m 644 "$content_dir/$chapter" "$work/www/$chapter"
  gzip -9 -k -n "$work/www/$chapter"
  echo "/$chapter"
done > "$work/paths"
"$build/src/content/orlenta-pack" "$work/tree/content" "$work/tree/interface" "$work/table" \
  --cache-dir "$work/cache" > /dev/null

cat > "$work/paths.lua" <<LUA
local paths = {}
for line in io.lines("$work/paths") do paths[#paths + 1] = line end
local i = 0
request = function()
  i = i % #paths + 1
  return wrk.format("GET", paths[i])
end
LUA

free_port() { python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'; }

"$build/src/content/orlenta-serve" --pack "$work/table/orlenta.orlpack" --port 0 > "$work/serve.out" &
pids+=($!)
for _ in $(seq 50); do [ -s "$work/serve.out" ] && break; sleep 0.1; done
orlenta_url=$(head -n 1 "$work/serve.out")

# nginx's .br files are the very streams orlenta-serve stores.
while read -r path; do
  curl -sf -H "Accept-Encoding: br" -o "$work/www$path.br" "${orlenta_url%/}$path"
done < "$work/paths"

plain_port=$(free_port)
brotli_port=$(free_port)
gzip_port=$(free_port)
user_line=""; [ "$(id -u)" = 0 ] && user_line="user root;"
mkdir -p "$work/nginx"
cat > "$work/nginx/nginx.conf" <<CONF
$user_line
load_module /usr/lib/nginx/modules/ngx_http_brotli_static_module.so;
worker_processes 2;
daemon off;
pid $work/nginx/nginx.pid;
error_log $work/nginx/error.log;
events { worker_connections 1024; }
http {
  access_log off;
  sendfile on;
  tcp_nopush on;
  open_file_cache max=64;
  keepalive_requests 1000000;
  types { application/json json; }
  client_body_temp_path $work/nginx/body;
  proxy_temp_path $work/nginx/proxy;
  fastcgi_temp_path $work/nginx/fastcgi;
  uwsgi_temp_path $work/nginx/uwsgi;
  scgi_temp_path $work/nginx/scgi;
  root $work/www;
  server { listen 127.0.0.1:$plain_port; }
  server { listen 127.0.0.1:$brotli_port; brotli_static on; gzip_vary on; }
  server { listen 127.0.0.1:$gzip_port; gzip_static on; gzip_vary on; }
}
CONF
/usr/sbin/nginx -c "$work/nginx/nginx.conf" -p "$work/nginx" &
pids+=($!)
for _ in $(seq 50); do [ -s "$work/nginx/nginx.pid" ] && break; sleep 0.1; done

# Each server must answer what it is measured on.
encoding_of() {
  curl -s -o /dev/null -D - ${2:+-H "Accept-Encoding: $2"} "$1" | tr -d '\r' |
    awk -F': ' 'tolower($1) == "content-encoding" {print $2}'
}
first=$(head -n 1 "$work/paths")
check() {
  local got
  got=$(encoding_of "$1$first" "$2")
  [ "$got" = "$3" ] || { echo "$1 answered Content-Encoding '$got', not '$3'" >&2; exit 1; }
}
check "${orlenta_url%/}" "" ""
check "http://127.0.0.1:$plain_port" "" ""
check "${orlenta_url%/}" "$accept_br" br
check "http://127.0.0.1:$brotli_port" "$accept_br" br
check "http://127.0.0.1:$gzip_port" "$accept_br" gzip

# One wrk run: "requests/s p99-in-ms".
run_wrk() {
  wrk -t 2 -c 64 -d "${seconds}s" --latency -s "$work/paths.lua" ${2:+-H "Accept-Encoding: $2"} "$1" |
    awk '/Requests\/sec/ {rps = $2}
         $1 == "99%" { v = $2; unit = v; sub(/[0-9.]+/, "", unit); sub(/[a-z]+$/, "", v);
                       ms = (unit == "us") ? v / 1000 : (unit == "s") ? v * 1000 : v }
         END {printf "%s %.2f\n", rps, ms}'
}

servers=(
  "orlenta-serve identity|${orlenta_url%/}/|"
  "nginx sendfile identity|http://127.0.0.1:$plain_port/|"
  "orlenta-serve br|${orlenta_url%/}/|$accept_br"
  "nginx brotli_static br|http://127.0.0.1:$brotli_port/|$accept_br"
  "nginx gzip_static gzip|http://127.0.0.1:$gzip_port/|$accept_br"
)
echo "-- wrk -t 2 -c 64, ${seconds} s per run, $rounds rounds; load average $(cut -d ' ' -f 1-3 /proc/loadavg)"
: > "$work/results"
for round in $(seq "$rounds"); do
  order=$(seq 0 $((${#servers[@]} - 1)))
  [ $((round % 2)) = 0 ] && order=$(echo "$order" | tac)
  for i in $order; do
    IFS='|' read -r name url encoding <<< "${servers[$i]}"
    read -r rps p99 <<< "$(run_wrk "$url" "$encoding")"
    printf '%s|%s|%s\n' "$name" "$rps" "$p99" >> "$work/results"
    printf 'round %s  %-24s %10s requests/s  p99 %8s ms\n' "$round" "$name" "$rps" "$p99"
  done
done

echo "-- medians over $rounds rounds"
median() { sort -g | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
for entry in "${servers[@]}"; do
  name=${entry%%|*}
  rps=$(awk -F'|' -v n="$name" '$1 == n {print $2}' "$work/results" | median)
  p99=$(awk -F'|' -v n="$name" '$1 == n {print $3}' "$work/results" | median)
  printf '%-24s %10s requests/s  p99 %8s ms\n' "$name" "$rps" "$p99"
  printf '%s|%s|%s\n' "$name" "$rps" "$p99" >> "$work/medians"
done
value() { awk -F'|' -v n="$1" -v f="$2" '$1 == n {print $f}' "$work/medians"; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
echo "identity: requests/s $(ratio "$(value 'orlenta-serve identity' 2)" "$(value 'nginx sendfile identity' 2)")× nginx," \
     "p99 $(ratio "$(value 'orlenta-serve identity' 3)" "$(value 'nginx sendfile identity' 3)")× nginx's"
echo "br:       requests/s $(ratio "$(value 'orlenta-serve br' 2)" "$(value 'nginx brotli_static br' 2)")× nginx brotli_static," \
     "$(ratio "$(value 'orlenta-serve br' 2)" "$(value 'nginx gzip_static gzip' 2)")× gzip_static;" \
     "p99 $(ratio "$(value 'orlenta-serve br' 3)" "$(value 'nginx brotli_static br' 3)")× / $(ratio "$(value 'orlenta-serve br' 3)" "$(value 'nginx gzip_static gzip' 3)")×"
