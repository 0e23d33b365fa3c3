# Writes the simple case folding of Unicode's CaseFolding.txt (the C and S lines) as the rows
# of a C++ array, by ascending code point: cmake -DINPUT=CaseFolding.txt -DOUTPUT=out.inc -P ...
file(READ "${INPUT}" text)
# CMake lists split at ";", which the file uses between its fields.
string(REPLACE ";" "," text "${text}")
string(REGEX MATCHALL "\n[0-9A-F]+, [CS], [0-9A-F]+," rows "${text}")
list(LENGTH rows count)
if(count LESS 1000)
  message(FATAL_ERROR "${INPUT} holds ${count} simple case foldings; expected well over 1000")
endif()
set(body "// Generated from ${INPUT} by cmake/CaseFoldingTable.cmake: ${count} rows.\n")
foreach(row ${rows})
  string(REGEX MATCH "([0-9A-F]+), [CS], ([0-9A-F]+)" _ "${row}")
  string(APPEND body "{0x${CMAKE_MATCH_1}, 0x${CMAKE_MATCH_2}},\n")
endforeach()
file(WRITE "${OUTPUT}.tmp" "${body}")
file(RENAME "${OUTPUT}.tmp" "${OUTPUT}")
