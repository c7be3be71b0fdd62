// iconv for the page's module: the browser's own decoders (TextDecoder)
// convert a table's encoding to UTF-8, through the page's imports. Enough
// of iconv for the batch's table input: to UTF-8, input handed on whole.

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iconv.h>

extern "C" {

// The page's decoder for `label`, or -1 when the browser knows no such encoding.
__attribute__((import_module("env"), import_name("valdrek_decoder_open"))) std::int32_t valdrek_decoder_open(
    const char* label, std::uint32_t size);
// Decodes `size` bytes into `out`, holding back an unfinished character unless
// `final`; the bytes written, or -1 for bytes that are not of the encoding.
__attribute__((import_module("env"), import_name("valdrek_decoder_decode"))) std::int32_t valdrek_decoder_decode(
    std::int32_t decoder, const char* bytes, std::uint32_t size, char* out, std::uint32_t room, std::uint32_t final);
__attribute__((import_module("env"), import_name("valdrek_decoder_close"))) void valdrek_decoder_close(
    std::int32_t decoder);

iconv_t iconv_open(const char* to, const char* from)
{
    const std::int32_t decoder
        = std::strcmp(to, "UTF-8") == 0 ? valdrek_decoder_open(from, std::strlen(from)) : -1;
    if (decoder < 0) {
        errno = EINVAL;
        return reinterpret_cast<iconv_t>(-1);
    }
    return reinterpret_cast<iconv_t>(static_cast<std::intptr_t>(decoder));
}

std::size_t iconv(iconv_t converter, char** in, std::size_t* inLeft, char** out, std::size_t* outLeft)
{
    const auto decoder = static_cast<std::int32_t>(reinterpret_cast<std::intptr_t>(converter));
    const bool final = in == nullptr || *in == nullptr;
    const std::int32_t written = valdrek_decoder_decode(decoder, final ? nullptr : *in,
        final ? 0 : static_cast<std::uint32_t>(*inLeft), *out, static_cast<std::uint32_t>(*outLeft), final ? 1 : 0);
    if (written < 0) {
        errno = EILSEQ;
        return static_cast<std::size_t>(-1);
    }
    if (!final) {
        *in += *inLeft;
        *inLeft = 0;
    }
    *out += written;
    *outLeft -= static_cast<std::size_t>(written);
    return 0;
}

int iconv_close(iconv_t converter)
{
    valdrek_decoder_close(static_cast<std::int32_t>(reinterpret_cast<std::intptr_t>(converter)));
    return 0;
}

} // extern "C"
