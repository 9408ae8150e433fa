#!/usr/bin/env bash
# Content table benchmarks against the build folder $1:
#   1. open + first lookup, lookup, decode and serve() (Google Benchmark, medians of 5 runs);
#   2. pack time (cold, unchanged, one file changed) and table size on a synthetic tree of the
#      full release's shape, scaled by ORLENTA_BENCH_SCALE (default 0.05; 1 = 87,528 entries);
#   3. orlenta-serve against nginx serving the same chapter files from disk (wrk, loopback,
#      ORLENTA_BENCH_SECONDS per run, default 10).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:?usage: bench/content/run.sh BUILD_DIR}
scale=${ORLENTA_BENCH_SCALE:-0.05}
seconds=${ORLENTA_BENCH_SECONDS:-10}
content_dir=${CONTENT_DIR:-$(cd "$here/../../.." && pwd)/shared/sample-content}
chapters_release=corpus/bsb-2026-09-05-m2-v1

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

TIMEFORMAT='%R s wall, %U s user, %S s sys'
timed() {
  local label=$1
  shift
  { time "$@" > "$work/out.txt"; } 2> "$work/time.txt"
  cat "$work/out.txt"
  echo "$label: $(tail -n 1 "$work/time.txt")"
}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f", a / b }'; }

echo "-- table: open, lookup, decode, serve()"
chapter=$(find "$content_dir/$chapters_release" -name '*.json' -size +28k -size -33k | sort | awk 'NR == 1')
ORLENTA_BENCH_CHAPTER=${chapter:-} "$build/bench/content/content_bench" \
  --benchmark_repetitions=5 --benchmark_report_aggregates_only=true --benchmark_min_time=0.2 \
  2>&1 | grep -E "^(BM_|Benchmark|-)" | grep -v -E "_(mean|stddev|cv) "
[ -n "$chapter" ] && echo "decoded chapter: ${chapter#"$content_dir"/}"

echo "-- pack: synthetic tree at scale $scale"
python3 "$here/generate_tree.py" "$work/synth" --scale "$scale"
pack=("$build/src/content/orlenta-pack" "$work/synth/content" "$work/synth/interface" "$work/out"
      --cache-dir "$work/cache")
timed "cold pack" "${pack[@]}"
timed "re-pack, nothing changed" "${pack[@]}"
one=$(find "$work/synth/content/corpus" -name '*.json' | sort | awk 'NR == 1')
printf ' ' >> "$one"
timed "re-pack, one file changed" "${pack[@]}"
raw=$(du -sb --apparent-size "$work/synth/content" "$work/synth/interface" | awk '{s += $1} END {print s}')
table=$(stat -c %s "$work/out/orlenta.orlpack")
echo "raw tree: $raw bytes; table: $table bytes ($(ratio "$table" "$raw") of raw)"

echo "-- serve: orlenta-serve against nginx, chapter files of $chapters_release"
table_file=$build/pack/orlenta.orlpack
if [ ! -f "$table_file" ]; then
  mkdir -p "$work/chapters/corpus" "$work/empty"
  ln -s "$content_dir/$chapters_release" "$work/chapters/corpus/"
  "$build/src/content/orlenta-pack" "$work/chapters" "$work/empty" "$work/chapters-out" --cache-dir "$work/cache" >/dev/null
  table_file=$work/chapters-out/orlenta.orlpack
fi
(cd "$content_dir" && find "$chapters_release" -mindepth 2 -name '*.json' | sort | sed 's|^|/|') > "$work/paths"
cat > "$work/paths.lua" <<LUA
local paths = {}
for line in io.lines("$work/paths") do paths[#paths + 1] = line end
local i = 0
request = function()
  i = i % #paths + 1
  return wrk.format("GET", paths[i])
end
LUA

"$build/src/content/orlenta-serve" --pack "$table_file" --port 0 > "$work/serve.out" &
pids+=($!)
for _ in $(seq 50); do [ -s "$work/serve.out" ] && break; sleep 0.1; done
orlenta_url=$(head -n 1 "$work/serve.out")

nginx_port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
user_line=""; [ "$(id -u)" = 0 ] && user_line="user root;"
mkdir -p "$work/nginx"
cat > "$work/nginx/nginx.conf" <<CONF
$user_line
worker_processes 2;
daemon off;
pid $work/nginx/nginx.pid;
error_log $work/nginx/error.log;
events { worker_connections 1024; }
http {
  access_log off;
  sendfile on;
  tcp_nopush on;
  types { application/json json; }
  client_body_temp_path $work/nginx/body;
  proxy_temp_path $work/nginx/proxy;
  fastcgi_temp_path $work/nginx/fastcgi;
  uwsgi_temp_path $work/nginx/uwsgi;
  scgi_temp_path $work/nginx/scgi;
  server { listen 127.0.0.1:$nginx_port; root $content_dir; }
}
CONF
/usr/sbin/nginx -c "$work/nginx/nginx.conf" -p "$work/nginx" &
pids+=($!)
sleep 1

run_wrk() {
  wrk -t 2 -c 32 -d "${seconds}s" -s "$work/paths.lua" "$1" | awk '/Requests\/sec/ {print $2}'
}
orlenta_rps=$(run_wrk "$orlenta_url")
nginx_rps=$(run_wrk "http://127.0.0.1:$nginx_port/")
echo "orlenta-serve: $orlenta_rps requests/s"
echo "nginx:         $nginx_rps requests/s"
echo "ratio orlenta-serve / nginx: $(ratio "$orlenta_rps" "$nginx_rps")"
