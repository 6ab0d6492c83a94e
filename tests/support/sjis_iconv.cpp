/*
 * Converts text between character sets with iconv. Both named conversions go through recode, which
 * throws if the converter is missing or the text cannot be converted in full.
 */
#include <iconv.h>

#include <stdexcept>

#include "sjis.h"

std::string recode(const std::string& text, const char* from, const char* to) {
    iconv_t converter = iconv_open(to, from);
    if (converter == reinterpret_cast<iconv_t>(-1)) {
        throw std::runtime_error(std::string("iconv cannot convert ") + from + " to " + to);
    }
    std::string in = text;
    // Four output bytes for each input byte, plus 16, leave ample room for one call; the unused
    // rest is cut off below.
    std::string out(in.size() * 4 + 16, '\0');
    char* inPointer = in.data();
    size_t inLeft = in.size();
    char* outPointer = out.data();
    size_t outLeft = out.size();
    size_t result = iconv(converter, &inPointer, &inLeft, &outPointer, &outLeft);
    iconv_close(converter);
    if (result == static_cast<size_t>(-1) || inLeft != 0) {
        throw std::runtime_error(std::string("text has no ") + to + " form: " + text);
    }
    out.resize(out.size() - outLeft);
    return out;
}

std::string sjis(const std::string& utf8) {
    return recode(utf8, "UTF-8", "CP932");
}

std::string utf8FromSjis(const std::string& codePage932) {
    return recode(codePage932, "CP932", "UTF-8");
}
