# Fails when two headers under SRC share a file name: an include then reads
# the same in two layers, and a header's name alone no longer says which one
# it is. Every clash is listed with its paths.
#
#   cmake -DSRC=<source folder> -P header-names.cmake
file(GLOB_RECURSE headers RELATIVE ${SRC} ${SRC}/*.h ${SRC}/*.hpp)
list(SORT headers)
set(names)
foreach(path ${headers})
  get_filename_component(name ${path} NAME)
  string(MAKE_C_IDENTIFIER "${name}" key)
  list(APPEND names ${name})
  list(APPEND paths_${key} ${path})
endforeach()
list(REMOVE_DUPLICATES names)
set(clashes)
foreach(name ${names})
  string(MAKE_C_IDENTIFIER "${name}" key)
  list(LENGTH paths_${key} count)
  if(count GREATER 1)
    string(REPLACE ";" ", " where "${paths_${key}}")
    string(APPEND clashes "\n  ${name}: ${where}")
  endif()
endforeach()
if(clashes)
  message(FATAL_ERROR "headers sharing a file name under ${SRC}:${clashes}")
endif()
list(LENGTH headers count)
message(STATUS "${count} headers, every file name once")
