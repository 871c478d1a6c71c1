# SPDX-License-Identifier: MIT
# How a build setting's text is written into each file it lands in, so that a value stays data:
# no value can end a field, open markup or start a command of the format around it. Each function
# takes the setting's UTF-8 text and returns the form to paste between the format's own delimiters.
include_guard(GLOBAL)

# Every C0 control character and DEL, for bracket expressions. A one-line field has no room for
# them; they become blanks.
macro(_trofeusz_sterujace)
  string(ASCII 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 29 30 31
         127 _trofeusz_sterujace)
endmacro()

# trofeusz_one_line(<out> <text>): <text> with each run of control characters (line breaks and
# tabs included) made one blank, and the blanks at either end removed.
function(trofeusz_one_line out text)
  _trofeusz_sterujace()
  string(REGEX REPLACE "[${_trofeusz_sterujace}]+" " " text "${text}")
  string(STRIP "${text}" text)
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# trofeusz_xml_text(<out> <text>): character data or an attribute value in XML, on one line.
function(trofeusz_xml_text out text)
  trofeusz_one_line(text "${text}")
  string(REPLACE "&" "&amp;" text "${text}")
  string(REPLACE "<" "&lt;" text "${text}")
  string(REPLACE ">" "&gt;" text "${text}")
  string(REPLACE "\"" "&quot;" text "${text}")
  string(REPLACE "'" "&apos;" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# trofeusz_roff_text(<out> <text>): text inside a line of a manual page: no request can start
# (a leading . or ' is guarded by \&), a backslash is printed as one and a hyphen stays a minus.
function(trofeusz_roff_text out text)
  trofeusz_one_line(text "${text}")
  string(REPLACE "\\" "\\e" text "${text}")
  string(REPLACE "-" "\\-" text "${text}")
  set(${out} "\\&${text}" PARENT_SCOPE)
endfunction()

# trofeusz_rc_text(<out> <text>): the inside of a narrow string in a resource script that says
# #pragma code_page(65001): a quote is doubled, a backslash escaped.
function(trofeusz_rc_text out text)
  trofeusz_one_line(text "${text}")
  string(REPLACE "\\" "\\\\" text "${text}")
  string(REPLACE "\"" "\"\"" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# trofeusz_nsis_text(<out> <text>): the inside of a double-quoted string of an NSIS script, on
# one line: $ would start a variable and " end the string, so both are escaped ($$, $\").
function(trofeusz_nsis_text out text)
  trofeusz_one_line(text "${text}")
  string(REPLACE "$" "$$" text "${text}")
  string(REPLACE "\"" "$\\\"" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# trofeusz_url(<out> <text>): <text> when it is one absolute http(s) URL without blanks, quotes or
# angle brackets, else empty: a place that takes a URL then leaves the element out.
function(trofeusz_url out text)
  _trofeusz_sterujace()
  set(url "")
  if(text MATCHES "^https?://[^]\\[ \"'<>\\\\^`{|}${_trofeusz_sterujace}]+$")
    set(url "${text}")
  endif()
  set(${out} "${url}" PARENT_SCOPE)
endfunction()

# trofeusz_deb_maintainer(<out> <name> <email>): a Debian Maintainer field, "<name> <<email>>",
# only when the name is one line without the field's own delimiters (< > ,) and the address is a
# plain mailbox; anything else gives the neutral maintainer of an unconfigured build.
function(trofeusz_deb_maintainer out name email)
  _trofeusz_sterujace()
  set(pole "Trofeusz <trofeusz@example.org>")
  set(zwykly "<>,()\"${_trofeusz_sterujace}")
  if(name MATCHES "^[^ ${zwykly}]([^${zwykly}]*[^ ${zwykly}])?$"
     AND email MATCHES "^[A-Za-z0-9._%+-]+@[A-Za-z0-9-]+(\\.[A-Za-z0-9-]+)+$")
    set(pole "${name} <${email}>")
  endif()
  set(${out} "${pole}" PARENT_SCOPE)
endfunction()
