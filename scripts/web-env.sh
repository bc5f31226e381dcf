# Sourced by the web scripts: what Debian's emscripten 3.1.6 needs to run. Its
# tools run under $EMSDK_PYTHON (another python3 earlier on PATH, such as a pyenv
# one, breaks them), and its JavaScript optimiser finds node-acorn through NODE_PATH.
export EMSDK_PYTHON=/usr/bin/python3
case ":${NODE_PATH:-}:" in
  *:/usr/share/nodejs:*) ;;
  *) export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}" ;;
esac
