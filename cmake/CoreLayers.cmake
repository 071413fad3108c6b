# The core folders, from the bottom up, and the folders each may use: a folder
# may include its own headers and those of the folders named after it, no
# others. src/CMakeLists.txt builds a library per folder on this table, and
# tests/layers checks that nothing else compiles.
set(QUILLABY_CORE_LAYERS
    "model:"
    "platform:"
    "settings:model platform"
    "project:model platform settings"
    "render:model"
    "motion:model"
    "output:model platform render motion"
    "import:model"
    "document:model platform settings project motion import")

# One entry of the table: the folder, and the folders it may use.
function(quillaby_core_layer entry folder_var used_var)
  string(REPLACE ":" ";" parts "${entry}")
  list(GET parts 0 folder)
  set(used "")
  list(LENGTH parts count)
  if(count GREATER 1)
    list(GET parts 1 used)
    separate_arguments(used UNIX_COMMAND "${used}")
  endif()
  set(${folder_var} ${folder} PARENT_SCOPE)
  set(${used_var} ${used} PARENT_SCOPE)
endfunction()
