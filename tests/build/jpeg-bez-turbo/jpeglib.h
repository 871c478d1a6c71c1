/* What the build's check meets in the jpeglib.h of a libjpeg that is not libjpeg-turbo: the
   colour spaces of the IJG library, and none of the JCS_EXT_ ones. */
#ifndef JPEGLIB_H
#define JPEGLIB_H
#define JPEG_LIB_VERSION 90
typedef enum { JCS_UNKNOWN, JCS_GRAYSCALE, JCS_RGB, JCS_YCbCr, JCS_CMYK, JCS_YCCK } J_COLOR_SPACE;
#endif
