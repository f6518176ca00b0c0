/*
 * Turns text into outlines measured in ems, with an installed font family or one read from a file.
 * A lookup creates the typeface on first success, keeps it in a map shared by the whole process
 * and hands out a plain pointer to it. set() then answers from the typeface's own store of recent
 * lines, or calls shape() and stores the result. Both stores change without a lock here, so calls
 * must not overlap.
 */
#include "platform/ui/detail/Typeface.h"

#include <QFile>
#include <QFontMetricsF>
#include <QRawFont>
#include <QTransform>

#include <algorithm>
#include <array>
#include <map>
#include <memory>

#include "platform/ui/detail/Toolkit.h"

namespace qlm::ui {
namespace {

/// Outlines are taken at one large size, where rounding and hinting play no part, and scaled.
constexpr int kPixelsPerEm = 1000;
constexpr size_t kLinesRemembered = 1024;

// The line box that the controls' text frames are laid out for, whatever the font file says.
constexpr double kTextAscent = 0.975;
constexpr double kTextLineHeight = 1.5;

struct Cut {
    std::string_view name;
    const char* family;
    QFont::Weight weight;
    bool italic;
};

constexpr const char* kFamily = "TeX Gyre Heros";
constexpr const char* kCondensedFamily = "TeX Gyre Heros Cn";
// The first entry is what system() returns, so it also supplies the characters that a font file
// lacks. Medium asks for the same weight as Bold and so draws alike.
constexpr std::array kCuts{
    Cut{"HelveticaNeue", kFamily, QFont::Normal, false},
    Cut{"HelveticaNeue-Medium", kFamily, QFont::Bold, false},
    Cut{"HelveticaNeue-Bold", kFamily, QFont::Bold, false},
    Cut{"HelveticaNeue-Italic", kFamily, QFont::Normal, true},
    Cut{"HelveticaNeue-CondensedBold", kCondensedFamily, QFont::Bold, false},
};

QPainterPath inEms(const QPainterPath& outline) {
    // The negative vertical scale turns Qt's downward y upwards: a point 700 pixels above the
    // baseline, at y = -700, comes out at 0.7.
    QPainterPath scaled = QTransform::fromScale(1.0 / kPixelsPerEm, -1.0 / kPixelsPerEm).map(outline);
    scaled.setFillRule(Qt::WindingFill);
    return scaled;
}

class InstalledTypeface final : public Typeface {
public:
    explicit InstalledTypeface(const Cut& cut)
        : Typeface(std::string(cut.name), kTextAscent, kTextLineHeight), mCut(cut) {}

private:
    Line shape(const QString& text) const override {
        QFont font(mCut.family, -1, mCut.weight, mCut.italic);
        font.setPixelSize(kPixelsPerEm);
        font.setHintingPreference(QFont::PreferNoHinting);
        QPainterPath outline;
        outline.addText(0, 0, font, text);
        // The advance comes from the metrics, because the outline's bounds would miss trailing
        // spaces and the room beside the glyphs.
        return {inEms(outline), QFontMetricsF(font).horizontalAdvance(text) / kPixelsPerEm};
    }

    Cut mCut;
};

class FileTypeface final : public Typeface {
public:
    FileTypeface(std::string name, QByteArray data, const QRawFont& font)
        : Typeface(std::move(name), font.ascent() / kPixelsPerEm,
                   (font.ascent() + font.descent() + font.leading()) / kPixelsPerEm),
          mData(std::move(data)) {}

    static QRawFont open(const QByteArray& data) { return {data, kPixelsPerEm, QFont::PreferNoHinting}; }

private:
    Line shape(const QString& text) const override {
        const QRawFont font = open(mData);
        Line line;
        line.outline.setFillRule(Qt::WindingFill);
        // Going by whole code points keeps surrogate pairs together. Each glyph is placed by the
        // advances before it, so no kerning or ligatures apply.
        for (const char32_t character : text.toUcs4()) {
            const Line glyph = glyphFor(font, QString::fromUcs4(&character, 1));
            line.outline.addPath(glyph.outline.translated(line.advance, 0));
            line.advance += glyph.advance;
        }
        return line;
    }

    static Line glyphFor(const QRawFont& font, const QString& character) {
        const QList<quint32> glyphs = font.glyphIndexesForString(character);
        // Glyph 0 stands for a missing character. The system typeface's line is in ems too, so it
        // fits in as it is.
        if (glyphs.isEmpty() || glyphs.front() == 0)
            return system().set(character.toStdString());
        const QPointF advance = font.advancesForGlyphIndexes(glyphs, QRawFont::UseDesignMetrics).front();
        return {inEms(font.pathForGlyph(glyphs.front())), advance.x() / kPixelsPerEm};
    }

    QByteArray mData;
};

/// By name or by path. Never destroyed, because fonts with static storage point into it.
auto& loadedTypefaces() {
    using Registry = std::map<std::string, std::unique_ptr<Typeface>>;
    // A map leaves its elements in place as it grows, so references to its entries stay valid.
    static Registry* const registry = std::make_unique<Registry>().release();
    return *registry;
}

} // namespace

Typeface::Typeface(std::string name, double ascent, double lineHeight)
    : mName(std::move(name)), mAscent(ascent), mLineHeight(lineHeight) {}

const Typeface& Typeface::system() {
    return *named(kCuts.front().name);
}

const Typeface* Typeface::named(std::string_view name) {
    const auto* const cut = std::ranges::find(kCuts, name, &Cut::name);
    if (cut == kCuts.end())
        return nullptr;
    auto& typeface = loadedTypefaces()[std::string(name)];
    if (!typeface)
        typeface = std::make_unique<InstalledTypeface>(*cut);
    return typeface.get();
}

const Typeface* Typeface::fromFile(const std::filesystem::path& file) {
    if (file.empty())
        return nullptr;
    // A file that cannot be read or holds no valid font leaves a null entry, so the next call
    // tries it again. Once loaded, it is not read again, even if it changes on disk.
    auto& typeface = loadedTypefaces()[file.string()];
    if (QFile source(file); !typeface && source.open(QFile::ReadOnly)) {
        requireToolkit();
        const QByteArray data = source.readAll();
        if (const QRawFont font = FileTypeface::open(data); font.isValid())
            typeface = std::make_unique<FileTypeface>(file.stem().string(), data, font);
    }
    return typeface.get();
}

Typeface::Line Typeface::set(const std::string& text) const {
    if (const auto known = mRecentLines.find(text); known != mRecentLines.end())
        return known->second;
    // The store is emptied whole at 1024 lines, which bounds its size. Callers hold copies, so
    // theirs survive.
    if (mRecentLines.size() >= kLinesRemembered)
        mRecentLines.clear();
    requireToolkit();
    return mRecentLines[text] = shape(QString::fromStdString(text));
}

} // namespace qlm::ui
