// iconv for the page's module: the browser's own decoders (TextDecoder)
// convert a table's encoding to UTF-8, and tables the page builds from them
// convert UTF-8 back, through the page's imports. Enough of iconv for the
// fleet core: to or from UTF-8, input handed on whole.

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
// The page's encoder for `label`, or -1 when it cannot write that encoding.
__attribute__((import_module("env"), import_name("valdrek_encoder_open"))) std::int32_t valdrek_encoder_open(
    const char* label, std::uint32_t size);
// Encodes `size` bytes of UTF-8 into `out`; the bytes written, or -1 - the
// offset of the first character the encoding has no bytes for.
__attribute__((import_module("env"), import_name("valdrek_encoder_encode"))) std::int32_t valdrek_encoder_encode(
    std::int32_t encoder, const char* bytes, std::uint32_t size, char* out, std::uint32_t room);
__attribute__((import_module("env"), import_name("valdrek_encoder_close"))) void valdrek_encoder_close(
    std::int32_t encoder);

namespace {

// Converters are the page's numbers for its decoders, and for its encoders with this bit set.
constexpr std::intptr_t kEncoder = std::intptr_t{1} << 30;

} // namespace

iconv_t iconv_open(const char* to, const char* from)
{
    std::intptr_t converter = -1;
    if (std::strcmp(to, "UTF-8") == 0)
        converter = valdrek_decoder_open(from, std::strlen(from));
    else if (std::strcmp(from, "UTF-8") == 0)
        converter = valdrek_encoder_open(to, std::strlen(to));
    if (converter < 0) {
        errno = EINVAL;
        return reinterpret_cast<iconv_t>(-1);
    }
    return reinterpret_cast<iconv_t>(std::strcmp(to, "UTF-8") == 0 ? converter : converter | kEncoder);
}

std::size_t iconv(iconv_t converter, char** in, std::size_t* inLeft, char** out, std::size_t* outLeft)
{
    const std::intptr_t number = reinterpret_cast<std::intptr_t>(converter);
    if (number & kEncoder) {
        const std::int32_t written = valdrek_encoder_encode(static_cast<std::int32_t>(number & ~kEncoder), *in,
            static_cast<std::uint32_t>(*inLeft), *out, static_cast<std::uint32_t>(*outLeft));
        if (written < 0) {
            const auto failed = static_cast<std::size_t>(-1 - written);
            *in += failed;
            *inLeft -= failed;
            errno = EILSEQ;
            return static_cast<std::size_t>(-1);
        }
        *in += *inLeft;
        *inLeft = 0;
        *out += written;
        *outLeft -= static_cast<std::size_t>(written);
        return 0;
    }
    const auto decoder = static_cast<std::int32_t>(number);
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
    const std::intptr_t number = reinterpret_cast<std::intptr_t>(converter);
    if (number & kEncoder)
        valdrek_encoder_close(static_cast<std::int32_t>(number & ~kEncoder));
    else
        valdrek_decoder_close(static_cast<std::int32_t>(number));
    return 0;
}

} // extern "C"
