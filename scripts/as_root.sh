# Sourced by the scripts that install packages. as_root COMMAND... runs it as root: as it is when
# already root, otherwise through sudo when the machine has it (a minimal Debian has not); without
# either it says to run the calling script as root and fails.
as_root() {
  if [ "$(id -u)" -eq 0 ]; then
    "$@"
  elif command -v sudo > /dev/null; then
    sudo "$@"
  else
    local caller=${0##*/}
    echo "${caller%.sh}: '$*' needs root and sudo is not installed: run this script as root" >&2
    return 1
  fi
}
