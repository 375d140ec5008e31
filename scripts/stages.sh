# Sourced by run.sh and test.sh: one line per stage, and a build that shows how far it has come.

stage() {
  echo "== $*"
}

# Configures a preset; its output goes to build/PRESET-configure.log and is shown only when it fails.
configure() {
  local preset="$1" log="build/$1-configure.log"
  mkdir -p build
  if [ ! -d "build/$preset" ]; then
    stage "configure $preset (first build of $preset: a few minutes; ccache makes the next ones fast)"
  else
    stage "configure $preset"
  fi
  if ! cmake --preset "$preset" >"$log" 2>&1; then
    cat "$log"
    return 1
  fi
}

# Builds a preset (arguments after it go to cmake --build). The full output goes to
# build/PRESET-build.log; the terminal gets ninja's step count (one rewritten line on a terminal, a line
# per tenth otherwise) and, when the build fails, every line that is not a step.
build() {
  local preset="$1" log="build/$1-build.log" start=$SECONDS
  shift
  stage "build $preset"
  local status=0
  NINJA_STATUS='[%f/%t] ' cmake --build --preset "$preset" -j "$(nproc)" "$@" 2>&1 | tee "$log" |
    show_progress "$preset" || status=$?
  if ((status != 0)); then
    grep -v '^\[[0-9]*/[0-9]*\] ' "$log"
    echo "== build $preset failed (full output: $log)"
    return "$status"
  fi
  echo "   $preset built in $((SECONDS - start)) s"
}

show_progress() {
  local label="$1" line step total tenth last=-1 shown=0
  while IFS= read -r line; do
    [ "$line" != "ninja: no work to do." ] || echo "   $label: up to date"
    [[ $line =~ ^\[([0-9]+)/([0-9]+)\]\  ]] || continue
    step=${BASH_REMATCH[1]} total=${BASH_REMATCH[2]}
    ((step > 0)) || continue
    if [ -t 1 ]; then
      printf '\r   %s: %d/%d steps' "$label" "$step" "$total"
      shown=1
    else
      tenth=$((10 * step / total))
      if ((tenth > last)); then
        last=$tenth
        echo "   $label: $step/$total steps"
      fi
    fi
  done
  if ((shown)); then echo; fi
}
