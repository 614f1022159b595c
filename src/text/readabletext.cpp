#include "readabletext.h"
#include <unicode/uchar.h>
#include <unicode/unorm2.h>
#include <unicode/uspoof.h>
#include <memory>
#include <vector>

namespace {

const UChar* utf16(const QString& text) { return reinterpret_cast<const UChar*>(text.utf16()); }

// Runs an ICU call that writes into a buffer, once more with the size it asked for when the first
// guess was too small.
template <typename Call>
QString intoBuffer(qsizetype guess, Call call)
{
    std::vector<UChar> out(std::max<qsizetype>(guess, 16));
    UErrorCode status = U_ZERO_ERROR;
    int32_t length = call(out.data(), int32_t(out.size()), &status);
    if (status == U_BUFFER_OVERFLOW_ERROR) {
        out.resize(length);
        status = U_ZERO_ERROR;
        length = call(out.data(), int32_t(out.size()), &status);
    }
    if (U_FAILURE(status))
        return {};
    return QString(reinterpret_cast<const QChar*>(out.data()), length);
}

// One checker for the program's life; ICU lets threads share it for skeletons.
const USpoofChecker* spoofChecker()
{
    struct Close {
        void operator()(USpoofChecker* checker) const { uspoof_close(checker); }
    };
    static const std::unique_ptr<USpoofChecker, Close> checker = [] {
        UErrorCode status = U_ZERO_ERROR;
        USpoofChecker* opened = uspoof_open(&status);
        return std::unique_ptr<USpoofChecker, Close>(U_SUCCESS(status) ? opened : nullptr);
    }();
    return checker.get();
}

} // namespace

QString ReadableText::folded(const QString& text)
{
    UErrorCode status = U_ZERO_ERROR;
    // NFKC_Casefold: compatibility forms, full case folding, default-ignorable characters removed.
    const UNormalizer2* nfkcCasefold = unorm2_getNFKCCasefoldInstance(&status);
    if (U_FAILURE(status))
        return text.toCaseFolded().simplified();
    const QString normal = intoBuffer(text.size() + text.size() / 4, [&](UChar* out, int32_t size, UErrorCode* error) {
        return unorm2_normalize(nfkcCasefold, utf16(text), int32_t(text.size()), out, size, error);
    });
    return normal.simplified();
}

QString ReadableText::lookAlikeKey(const QString& text)
{
    const QString fold = folded(text);
    const USpoofChecker* checker = spoofChecker();
    if (!checker)
        return fold;
    const QString skeleton = intoBuffer(fold.size() + fold.size() / 4, [&](UChar* out, int32_t size, UErrorCode* error) {
        return uspoof_getSkeleton(checker, 0, utf16(fold), int32_t(fold.size()), out, size, error);
    });
    // A skeleton may hold capitals again (its prototypes); folded once more, it compares as read.
    return skeleton.isEmpty() ? fold : skeleton.toCaseFolded();
}

bool ReadableText::looksAlike(const QString& a, const QString& b) { return lookAlikeKey(a) == lookAlikeKey(b); }

bool ReadableText::showsLetterOrDigit(const QString& text)
{
    const QString fold = folded(text);
    for (auto it = fold.begin(); it != fold.end(); ++it) {
        char32_t c = it->unicode();
        if (it->isHighSurrogate() && it + 1 != fold.end() && (it + 1)->isLowSurrogate()) {
            c = QChar::surrogateToUcs4(*it, *(it + 1));
            ++it;
        }
        if (u_isalnum(UChar32(c)))
            return true;
    }
    return false;
}
