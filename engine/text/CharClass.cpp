// Character classes for text layout: script and line-break rules.
#include "engine/text/CharClass.h"

#include <algorithm>
#include <iterator>

namespace engine {

namespace {

// Classifies single code points with fixed range tests and two sorted tables, and keeps no state,
// so the questions can be asked in any order. The answers are independent: the ideographic comma
// 0x3001 both breaks anywhere and may not start a line, so a line breaker has to weigh them
// together.
bool in(uint32_t cp, uint32_t lo, uint32_t hi) {
    return cp >= lo && cp <= hi;
}

bool isArabic(uint32_t cp) {
    return in(cp, 0x0600, 0x06FF) || in(cp, 0x0750, 0x077F) || in(cp, 0x08A0, 0x08FF) ||
           in(cp, 0xFB50, 0xFDFF) || in(cp, 0xFE70, 0xFEFF);
}

bool isHebrew(uint32_t cp) {
    return in(cp, 0x0590, 0x05FF) || in(cp, 0xFB1D, 0xFB4F);
}

bool isHangul(uint32_t cp) {
    return in(cp, 0x1100, 0x11FF) || in(cp, 0x3130, 0x318F) || in(cp, 0xAC00, 0xD7AF);
}

bool isHan(uint32_t cp) {
    // Wider than ideographs: kana and the full-width forms count too, so the full-width letter
    // 0xFF21 gets "Hani", not "Latn".
    return in(cp, 0x2E80, 0x2FDF) || in(cp, 0x3000, 0x30FF) || in(cp, 0x31F0, 0x31FF) ||
           in(cp, 0x3400, 0x4DBF) || in(cp, 0x4E00, 0x9FFF) || in(cp, 0xF900, 0xFAFF) ||
           in(cp, 0xFF00, 0xFFEF) || in(cp, 0x20000, 0x3FFFF);
}

bool isLetterLike(uint32_t cp) {
    if ((cp >= 'A' && cp <= 'Z') || (cp >= 'a' && cp <= 'z')) return true;
    // The multiplication and division signs sit in the middle of the accented letters but must
    // stay neutral.
    return in(cp, 0x00C0, 0x024F) && cp != 0x00D7 && cp != 0x00F7;
}

// Sorted tables, searched with binary search.
const uint32_t kNoBreakBefore[] = {
    '!',    ')',    ',',    '.',    ':',    ';',    '?',    ']',    '}',    0x2019, 0x201D, 0x2026,
    0x3001, 0x3002, 0x3005, 0x3009, 0x300B, 0x300D, 0x300F, 0x3011, 0x3015, 0x3017, 0x3019, 0x301B,
    0x3041, 0x3043, 0x3045, 0x3047, 0x3049, 0x3063, 0x3083, 0x3085, 0x3087, 0x308E, 0x30A1, 0x30A3,
    0x30A5, 0x30A7, 0x30A9, 0x30C3, 0x30E3, 0x30E5, 0x30E7, 0x30EE, 0x30F5, 0x30F6, 0x30FB, 0x30FC,
    0xFF01, 0xFF09, 0xFF0C, 0xFF0E, 0xFF1A, 0xFF1B, 0xFF1F, 0xFF3D, 0xFF5D,
};
const uint32_t kNoBreakAfter[] = {
    '(',    '[',    '{',    0x2018, 0x201C, 0x3008, 0x300A, 0x300C, 0x300E,
    0x3010, 0x3014, 0x3016, 0x3018, 0x301A, 0xFF08, 0xFF3B, 0xFF5B,
};

// An entry added out of ascending order can make the search miss it or its neighbours, with no
// error.
template <size_t N>
bool listed(const uint32_t (&table)[N], uint32_t cp) {
    return std::binary_search(std::begin(table), std::end(table), cp);
}

}  // namespace

const char* CharClass::script(uint32_t cp) {
    // ASCII digits, spaces and punctuation leave here with null, so they join the run around them.
    // The ranges tested below do not overlap, so their order does not change the result.
    if (cp < 0x80) return isLetterLike(cp) ? "Latn" : nullptr;
    if (isArabic(cp)) return "Arab";
    if (isHebrew(cp)) return "Hebr";
    if (in(cp, 0x0400, 0x052F)) return "Cyrl";
    if (in(cp, 0x0370, 0x03FF)) return "Grek";
    if (isHangul(cp)) return "Hang";
    // CJK punctuation belongs with the ideographs around it; treating it as Han keeps
    // a Chinese sentence in one shaping run.
    if (isHan(cp)) return "Hani";
    if (isLetterLike(cp) || in(cp, 0x1E00, 0x1EFF)) return "Latn";
    return nullptr;
}

bool CharClass::isSpace(uint32_t cp) {
    // The no-break space 0x00A0 counts as well, so true here does not by itself permit a line
    // break. Tab and newline do not count.
    return cp == ' ' || cp == 0x00A0 || cp == 0x3000 || in(cp, 0x2000, 0x200A);
}

bool CharClass::breaksAnywhere(uint32_t cp) {
    // The ideographic space falls inside the Han ranges, so it is taken out here; isSpace reports
    // it instead.
    return isHan(cp) && cp != 0x3000;
}

bool CharClass::noBreakBefore(uint32_t cp) {
    return listed(kNoBreakBefore, cp);
}

bool CharClass::noBreakAfter(uint32_t cp) {
    return listed(kNoBreakAfter, cp);
}

}  // namespace engine
