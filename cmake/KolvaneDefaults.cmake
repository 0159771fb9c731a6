# Warnings as errors on our own targets only; third-party headers come in as
# system includes through their imported targets.
function(kolvane_defaults target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
endfunction()

# Sources of one area, picked up by folder so that adding a file needs no
# edit here. CONFIGURE_DEPENDS makes a new file re-run the configure step.
function(kolvane_glob out)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${ARGN})
    set(${out} ${files} PARENT_SCOPE)
endfunction()
