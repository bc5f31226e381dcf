# cmake -P compress.cmake DIR: writes FILE.gz beside each file the page downloads,
# for the server to send where the browser accepts gzip.
set(dir ${CMAKE_ARGV3})
file(GLOB files ${dir}/*.wasm ${dir}/*.js ${dir}/*.data ${dir}/*.html ${dir}/*.css)
foreach(f IN LISTS files)
  execute_process(COMMAND gzip -9 -n -k -f ${f} RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "gzip ${f} failed")
  endif()
endforeach()
