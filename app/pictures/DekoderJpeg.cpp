#include "app/pictures/DekoderJpeg.h"

#include <csetjmp>
#include <cstdio>  // jpeglib.h uses FILE and size_t without including their headers

#include <jpeglib.h>

namespace {

constexpr qint64 kNajwiecejPikseli = qint64{1} << 26;

// Lives in DekodujJpeg's frame; the error manager's hooks reach it through client_data.
struct Dekodowanie {
  jpeg_decompress_struct info{};
  jpeg_error_mgr bledy{};
  std::jmp_buf powrot{};
  char komunikat[JMSG_LENGTH_MAX]{};
};

Dekodowanie& Stan(j_common_ptr info) { return *static_cast<Dekodowanie*>(info->client_data); }

// libjpeg's default would call exit(); this goes back to the setjmp in Czytaj instead.
[[noreturn]] void PrzerwijDekodowanie(j_common_ptr info) {
  info->err->format_message(info, Stan(info).komunikat);
  std::longjmp(Stan(info).powrot, 1);
}

void NicNieWypisuj(j_common_ptr) {}

// Level -1 is a warning: the data is damaged but libjpeg would go on, e.g. padding a truncated scan
// with grey. Such a picture gives nothing, so decoding stops at once instead of running to the
// end: a few bytes that claim 8192 x 8192 pixels would otherwise be decoded, all grey, for most of
// a second. Higher levels are trace messages.
void PrzerwijPrzyOstrzezeniu(j_common_ptr info, int poziom) {
  if (poziom < 0) {
    info->err->format_message(info, Stan(info).komunikat);
    std::longjmp(Stan(info).powrot, 1);
  }
}

bool Odmow(Dekodowanie& d, const char* powod) {
  std::snprintf(d.komunikat, sizeof d.komunikat, "%s", powod);
  return false;
}

// Every libjpeg call that can fail is made in here, after the setjmp. No object with a destructor
// lives in this frame, so the longjmp skips nothing; the image belongs to the caller and is only
// reached through a reference, so it is never left half-restored by the jump.
bool Czytaj(Dekodowanie& d, QByteArrayView dane, QImage& obraz) {
  if (setjmp(d.powrot) != 0) return false;

  jpeg_create_decompress(&d.info);
  jpeg_mem_src(&d.info, reinterpret_cast<const unsigned char*>(dane.data()),
               static_cast<unsigned long>(dane.size()));
  jpeg_read_header(&d.info, TRUE);
  d.info.dct_method = JDCT_FLOAT;
  d.info.scale_num = 1;
  d.info.scale_denom = 1;
  // Rows straight in the layout of Format_RGB32 (0xffRRGGBB words), so that the picture reaches
  // the screen without a converted copy.
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
  d.info.out_color_space = JCS_EXT_BGRX;
#else
  d.info.out_color_space = JCS_EXT_XRGB;
#endif
  if (qint64{d.info.image_width} * d.info.image_height > kNajwiecejPikseli) {
    return Odmow(d, "more than 2^26 pixels");
  }

  jpeg_start_decompress(&d.info);
  if (d.info.output_components != 4) return Odmow(d, "no RGB output for its colour space");
  obraz = QImage(static_cast<int>(d.info.output_width), static_cast<int>(d.info.output_height),
                 QImage::Format_RGB32);
  if (obraz.isNull()) return Odmow(d, "no memory for the picture");
  while (d.info.output_scanline < d.info.output_height) {
    JSAMPROW wiersz = obraz.scanLine(static_cast<int>(d.info.output_scanline));
    jpeg_read_scanlines(&d.info, &wiersz, 1);
  }
  jpeg_finish_decompress(&d.info);
  return true;
}

}  // namespace

std::optional<QImage> DekodujJpeg(QByteArrayView dane) {
  QString powod;
  return DekodujJpeg(dane, powod);
}

std::optional<QImage> DekodujJpeg(QByteArrayView dane, QString& powod) {
  Dekodowanie d;
  d.info.err = jpeg_std_error(&d.bledy);
  d.bledy.error_exit = PrzerwijDekodowanie;
  d.bledy.output_message = NicNieWypisuj;
  d.bledy.emit_message = PrzerwijPrzyOstrzezeniu;
  d.info.client_data = &d;

  QImage obraz;
  const bool przeczytany = Czytaj(d, dane, obraz);
  // Safe in every state Czytaj can leave behind, even when jpeg_create_decompress itself failed.
  jpeg_destroy_decompress(&d.info);
  if (!przeczytany) {
    powod = QString::fromLocal8Bit(d.komunikat);
    return std::nullopt;
  }
  return obraz;
}
