# Debian's compiler and linker flags for a program it ships: the stack protector, _FORTIFY_SOURCE,
# format checks, and a read-only relocation table bound at start (relro and BIND_NOW). They are
# taken from dpkg-buildflags, as Debian's own packages take them, so they follow the distribution.
find_program(DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)

function(zur_debian_flags kind out)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                            ${DPKG_BUILDFLAGS} --get ${kind}
                    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(flags UNIX_COMMAND "${flags}")
    set(${out} ${flags} PARENT_SCOPE)
endfunction()

zur_debian_flags(CPPFLAGS debian_cppflags)
zur_debian_flags(CXXFLAGS debian_cxxflags)
zur_debian_flags(LDFLAGS debian_ldflags)
add_compile_options(${debian_cppflags} ${debian_cxxflags})
add_link_options(${debian_ldflags})
