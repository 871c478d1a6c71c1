#pragma once

#include <QByteArrayView>
#include <QImage>
#include <optional>

// Decodes a whole JPEG held in memory at full size, with libjpeg's floating-point inverse DCT,
// into an RGB image (Format_RGB32). Anything libjpeg rejects or only warns about (a truncated
// file, corrupt scan data, extraneous bytes) gives nothing, and so do pictures of more than
// 2^26 pixels; the decoder never prints, never ends the process and keeps nothing between calls.
std::optional<QImage> DekodujJpeg(QByteArrayView dane);

// The same, and on failure says why in <powod> (libjpeg's own words where it gave any), for the
// build's check of the author's photograph.
std::optional<QImage> DekodujJpeg(QByteArrayView dane, QString& powod);
