# The arguments after "--" of a script run as cmake [-D...] -P SCRIPT -- ARG..., for the scripts that
# take a list: one -D could not carry it through a shell.

# zur_script_arguments(OUTPUT-VARIABLE): the arguments after the first "--", as a list.
function(zur_script_arguments output)
    set(arguments "")
    set(after_separator OFF)
    math(EXPR last "${CMAKE_ARGC} - 1")
    foreach(i RANGE ${last})
        if(after_separator)
            list(APPEND arguments "${CMAKE_ARGV${i}}")
        elseif(CMAKE_ARGV${i} STREQUAL "--")
            set(after_separator ON)
        endif()
    endforeach()
    set(${output} "${arguments}" PARENT_SCOPE)
endfunction()
