# SPDX-License-Identifier: MIT
# The checks and the header writer behind the DaneAutora settings (DaneAutora.cmake). Usable in
# script mode too, to check a photograph without configuring the project:
#   cmake -DZdjecie=/path/to/photo.jpg -P cmake/DaneAutoraTools.cmake
include_guard(GLOBAL)
if(CMAKE_SCRIPT_MODE_FILE)
  cmake_minimum_required(VERSION 3.25)
endif()

# A photograph of 110 x 130 pixels takes a few kilobytes; anything longer is refused unread.
set(TROFEUSZ_ZDJECIE_NAJWIECEJ_BAJTOW 1048576)

# trofeusz_check_photo(<file>): stops the build with FATAL_ERROR unless <file> is a regular file of
# at most 1 MiB holding a baseline JPEG (SOF0) of 110 x 130 pixels with three 8-bit components, the
# picture the author window is laid out for. Nothing is read before the file's kind and size are
# known; then the markers are walked up to the frame header, a few bytes at a time, and the scan
# itself is not read (the build decodes it with the program's own decoder).
function(trofeusz_check_photo file)
  set(photo "DaneAutora: Zdjecie \"${file}\"")
  # The build tools take the path as one word; these two would split it or end it.
  if(file MATCHES "\n")
    message(FATAL_ERROR "${photo}: the path holds a line break; rename the file")
  endif()
  if(file MATCHES ";")
    message(FATAL_ERROR "${photo}: the path holds a semicolon; rename the file")
  endif()
  if(NOT EXISTS "${file}")
    message(FATAL_ERROR "${photo} does not exist")
  endif()
  if(IS_DIRECTORY "${file}")
    message(FATAL_ERROR "${photo} is a directory, not a file")
  endif()
  _trofeusz_file_kind("${file}" kind)
  if(kind STREQUAL "fifo")
    message(FATAL_ERROR "${photo} is a named pipe (FIFO), not a regular file")
  elseif(kind STREQUAL "device")
    message(FATAL_ERROR "${photo} is a device, not a regular file")
  elseif(NOT kind STREQUAL "regular")
    message(FATAL_ERROR "${photo} is not a regular file")
  endif()
  file(SIZE "${file}" size)
  if(size GREATER TROFEUSZ_ZDJECIE_NAJWIECEJ_BAJTOW)
    message(FATAL_ERROR "${photo} is ${size} bytes, more than the 1 MiB (1048576 bytes) a "
                        "photograph may take")
  endif()

  _trofeusz_read_bytes("${file}" 0 2 soi)
  if(NOT soi STREQUAL "ffd8")
    message(FATAL_ERROR "${photo} is not a JPEG file")
  endif()
  # Byte offsets; each step reads only the marker and its length.
  set(at 2)
  while(TRUE)
    math(EXPR after_length "${at} + 4")
    if(after_length GREATER size)
      message(FATAL_ERROR "${photo} ends before its frame header")
    endif()
    _trofeusz_read_bytes("${file}" ${at} 4 head)
    string(SUBSTRING "${head}" 0 2 ff)
    string(SUBSTRING "${head}" 2 2 marker)
    if(NOT ff STREQUAL "ff")
      message(FATAL_ERROR "${photo} is damaged: no marker at byte ${at}")
    endif()
    if(marker STREQUAL "ff")
      math(EXPR at "${at} + 1")
      continue()
    endif()
    if(marker MATCHES "^(01|d[0-7])$")
      math(EXPR at "${at} + 2")
      continue()
    endif()
    if(marker MATCHES "^(d9|da)$")
      message(FATAL_ERROR "${photo} has no frame header before its image data")
    endif()
    string(SUBSTRING "${head}" 4 4 length)
    math(EXPR length "0x${length}")
    if(marker MATCHES "^c[0-35-79abd-f]$")
      math(EXPR frame_end "${at} + 10")
      if(frame_end GREATER size)
        message(FATAL_ERROR "${photo} ends inside its frame header")
      endif()
      _trofeusz_read_bytes("${file}" ${at} 10 frame)
      _trofeusz_check_frame("${photo}" "${frame}" ${marker})
      return()
    endif()
    math(EXPR at "${at} + 2 + ${length}")
  endwhile()
endfunction()

# <out>: "regular", "directory", "fifo", "device", "other" or "missing". POSIX's test tells them
# apart without opening the file; elsewhere (Windows) what exists and is no directory is regular.
function(_trofeusz_file_kind file out)
  if(CMAKE_HOST_UNIX)
    execute_process(COMMAND sh -c [=[
      if [ -f "$1" ]; then echo regular; elif [ -d "$1" ]; then echo directory
      elif [ -p "$1" ]; then echo fifo; elif [ -c "$1" ] || [ -b "$1" ]; then echo device
      elif [ -e "$1" ]; then echo other; else echo missing; fi]=] sh "${file}"
      OUTPUT_VARIABLE kind OUTPUT_STRIP_TRAILING_WHITESPACE)
  elseif(IS_DIRECTORY "${file}")
    set(kind directory)
  elseif(EXISTS "${file}")
    set(kind regular)
  else()
    set(kind missing)
  endif()
  set(${out} "${kind}" PARENT_SCOPE)
endfunction()

# <out>: <count> bytes of <file> from byte <offset>, as lower-case hex digits.
function(_trofeusz_read_bytes file offset count out)
  file(READ "${file}" hex OFFSET ${offset} LIMIT ${count} HEX)
  set(${out} "${hex}" PARENT_SCOPE)
endfunction()

# The frame header <frame> (hex digits) with marker FF<marker>: precision, height, width and the
# number of components follow the two length bytes.
function(_trofeusz_check_frame photo frame marker)
  if(NOT marker STREQUAL "c0")
    math(EXPR kind "0x${marker} - 0xc0")
    if(marker MATCHES "^c[26ae]$")
      set(kind "${kind}, progressive")
    endif()
    message(FATAL_ERROR "${photo} is not a baseline JPEG: its frame is SOF${kind}, not SOF0")
  endif()
  foreach(field IN ITEMS precision:8:2 height:10:4 width:14:4 components:18:2)
    string(REPLACE ":" ";" field "${field}")
    list(GET field 0 name)
    list(GET field 1 offset)
    list(GET field 2 digits)
    string(SUBSTRING "${frame}" ${offset} ${digits} value)
    math(EXPR ${name} "0x${value}")
  endforeach()
  if(NOT precision EQUAL 8)
    message(FATAL_ERROR "${photo} has ${precision} bits per sample, not 8")
  endif()
  if(NOT components EQUAL 3)
    message(FATAL_ERROR "${photo} has ${components} colour component(s), not 3")
  endif()
  if(NOT width EQUAL 110 OR NOT height EQUAL 130)
    message(FATAL_ERROR "${photo} is ${width} x ${height} pixels, not 110 x 130")
  endif()
endfunction()

# trofeusz_check_text(<setting>): stops the build with FATAL_ERROR, naming the setting and what
# comes before the fault, unless the variable <setting> is UTF-8 text without control characters
# (C0, DEL, C1): the author window shows each text setting as one line, and a label draws a byte
# that is not UTF-8 as U+FFFD and a control character as a box or a line break.
function(trofeusz_check_text setting)
  set(text "${${setting}}")
  string(ASCII 128 x80)
  string(ASCII 143 x8f)
  string(ASCII 144 x90)
  string(ASCII 159 x9f)
  string(ASCII 160 xa0)
  string(ASCII 191 xbf)
  string(ASCII 194 xc2)
  string(ASCII 195 xc3)
  string(ASCII 223 xdf)
  string(ASCII 224 xe0)
  string(ASCII 225 xe1)
  string(ASCII 236 xec)
  string(ASCII 237 xed)
  string(ASCII 238 xee)
  string(ASCII 239 xef)
  string(ASCII 240 xf0)
  string(ASCII 241 xf1)
  string(ASCII 243 xf3)
  string(ASCII 244 xf4)
  set(t "[${x80}-${xbf}]")
  # Each character of the text, by its length in bytes: no overlong form, surrogate or code point
  # past U+10FFFF, and U+0080..U+009F (C2 80..C2 9F) left out with the other controls. The lead
  # byte alone tells the length, so the four passes together read the text left to right; the
  # printable ASCII goes first, as the marks that the others write are ASCII letters too.
  set(znaki
    "[ -~]:b"
    "(${xf0}[${x90}-${xbf}]|[${xf1}-${xf3}]${t}|${xf4}[${x80}-${x8f}])${t}${t}:bccc"
    "(${xe0}[${xa0}-${xbf}]|[${xe1}-${xec}]${t}|${xed}[${x80}-${x9f}]|[${xee}-${xef}]${t})${t}:bcc"
    "(${xc2}[${xa0}-${xbf}]|[${xc3}-${xdf}]${t}):bc")
  # One mark a byte: b where a character begins, c for its further bytes; the first byte left
  # unmarked is the fault.
  set(znaczniki "${text}")
  foreach(znak IN LISTS znaki)
    string(REGEX MATCH "^(.*):([bc]+)$" _ "${znak}")
    string(REGEX REPLACE "${CMAKE_MATCH_1}" "${CMAKE_MATCH_2}" znaczniki "${znaczniki}")
  endforeach()
  if(NOT znaczniki MATCHES "[^bc]")
    return()
  endif()
  string(REGEX REPLACE "[^bc].*$" "" dobre "${znaczniki}")
  string(LENGTH "${dobre}" gdzie)
  string(SUBSTRING "${text}" ${gdzie} 2 bajty)
  string(HEX "${bajty}" bajty)
  string(TOUPPER "${bajty}" bajty)
  string(SUBSTRING "${bajty}" 0 2 bajt)
  # What comes before, up to 20 characters of it.
  set(od ${gdzie})
  foreach(_ RANGE 1 20)
    string(SUBSTRING "${znaczniki}" 0 ${od} przed)
    string(FIND "${przed}" "b" b REVERSE)
    if(b LESS 0)
      break()
    endif()
    set(od ${b})
  endforeach()
  math(EXPR ile "${gdzie} - ${od}")
  string(SUBSTRING "${text}" ${od} ${ile} przed)
  if(gdzie EQUAL 0)
    set(miejsce "at its start")
  elseif(od EQUAL 0)
    set(miejsce "after \"${przed}\"")
  else()
    set(miejsce "after \"…${przed}\"")
  endif()
  if(bajt MATCHES "^([01].|7F)$")
    set(wada "holds a control character, U+00${bajt}, ${miejsce}")
  elseif(bajty MATCHES "^C2([89].)$")
    set(wada "holds a control character, U+00${CMAKE_MATCH_1}, ${miejsce}")
  else()
    set(wada "is not UTF-8 text: byte 0x${bajt} ${miejsce}")
  endif()
  message(FATAL_ERROR "DaneAutora: ${setting} ${wada}; the author window shows each setting as "
                      "one line of UTF-8 text")
endfunction()

# trofeusz_cpp_string_literal(<out> <text>): the body of a C++ narrow string literal holding
# exactly the bytes of <text>. Printable ASCII stays as it is, except \ " and ? (a trigraph's
# start), which like every other byte, UTF-8 sequences included, become three-digit octal escapes:
# no text can end the literal, and the bytes do not depend on the compiler's source charset.
function(trofeusz_cpp_string_literal out text)
  # Each byte as two hex digits and an end mark, byte 1, that no written form contains; then one
  # replacement per byte value over the whole text: linear in its length, and no written form can
  # be taken for another byte's digits.
  string(HEX "${text}" hex)
  string(ASCII 1 end)
  string(REGEX REPLACE "(..)" "\\1${end}" literal "${hex}")
  foreach(code RANGE 1 255)
    math(EXPR digits "${code} + 256" OUTPUT_FORMAT HEXADECIMAL)
    string(SUBSTRING "${digits}" 3 2 digits)
    string(TOLOWER "${digits}" digits)
    if(code GREATER_EQUAL 32 AND code LESS_EQUAL 126 AND NOT code EQUAL 34 AND NOT code EQUAL 63
       AND NOT code EQUAL 92)
      string(ASCII ${code} written)
    else()
      math(EXPR high "${code} / 64")
      math(EXPR middle "${code} / 8 % 8")
      math(EXPR low "${code} % 8")
      set(written "\\${high}${middle}${low}")
    endif()
    string(REPLACE "${digits}${end}" "${written}" literal "${literal}")
  endforeach()
  set(${out} "${literal}" PARENT_SCOPE)
endfunction()

# trofeusz_write_author_header(<file>): the header of namespace DaneAutora, one char array per text
# setting from the variables of the same names, and the photograph's resource path. The file is
# rewritten only when its text changes, so a new configure does not rebuild what includes it.
function(trofeusz_write_author_header file)
  set(text "// Made by CMake from the DaneAutora settings (cmake/DaneAutora.cmake); do not edit.\n")
  string(APPEND text "#pragma once\n\nnamespace DaneAutora {\n")
  foreach(name IN ITEMS ImieNazwisko Adres Email Strona1 Strona2 Strona3)
    trofeusz_cpp_string_literal(literal "${${name}}")
    string(APPEND text "inline constexpr char ${name}[] = \"${literal}\";\n")
  endforeach()
  string(APPEND text "inline constexpr char Zdjecie[] = \":/autor/zdjecie.jpg\";\n")
  string(APPEND text "}  // namespace DaneAutora\n")
  file(WRITE "${file}.new" "${text}")
  file(COPY_FILE "${file}.new" "${file}" ONLY_IF_DIFFERENT)
  file(REMOVE "${file}.new")
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  trofeusz_check_photo("${Zdjecie}")
endif()
