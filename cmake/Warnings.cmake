# The warnings of the project's own code, for the programs' build and for the build machine's tools.
set(ZUR_WARNING_FLAGS -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion)
