# One target per layer, each seeing only the headers of what it links.
#
# A layer's include directory is a folder of the build tree, build/include/TARGET/,
# that holds a symbolic link for each of the layer's headers at its usual include
# path (build/include/piekarnia_kit/platform/kit/kit.h -> src/platform/kit/kit.h).
# A target gets only its own such folder as include directory and the folders of
# the targets it links, so an #include of a header from a layer it does not link
# fails to build. The code keeps its "platform/kit/kit.h" form.

# piekarnia_layer_headers(TARGET HEADERS header...)
# Headers are paths under src/, given relative to the calling folder.
function(piekarnia_layer_headers target)
  cmake_parse_arguments(arg "" "" "HEADERS" ${ARGN})
  set(root ${CMAKE_BINARY_DIR}/include/${target})
  # Links of headers renamed or removed since the last configure go too.
  file(REMOVE_RECURSE ${root})
  file(MAKE_DIRECTORY ${root})
  foreach(header IN LISTS arg_HEADERS)
    get_filename_component(path ${header} ABSOLUTE)
    if(NOT EXISTS ${path})
      message(FATAL_ERROR "${target}: no header ${path}")
    endif()
    file(RELATIVE_PATH include_path ${CMAKE_SOURCE_DIR}/src ${path})
    get_filename_component(folder ${root}/${include_path} DIRECTORY)
    file(MAKE_DIRECTORY ${folder})
    file(CREATE_LINK ${path} ${root}/${include_path} SYMBOLIC)
  endforeach()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE ${root})
  else()
    target_include_directories(${target} PUBLIC ${root})
  endif()
endfunction()

# piekarnia_layer_folder(TARGET): every header of the calling folder (not of its
# subfolders). A header added later is picked up at the next build.
function(piekarnia_layer_folder target)
  file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  piekarnia_layer_headers(${target} HEADERS ${headers})
endfunction()
