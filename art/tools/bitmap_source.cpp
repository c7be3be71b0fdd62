// Writes a C++ source holding the pixels of the given images, named as given:
//   valdrek_bitmap_source OUTPUT.cpp NAME=IMAGE...
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QTextStream>

#include <cstdio>

int main(int argc, char* argv[])
{
    // The style's own bitmaps are resources of the widgets library; the tool
    // runs where no display may be.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: valdrek_bitmap_source OUTPUT.cpp NAME=IMAGE...\n");
        return 1;
    }
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "valdrek_bitmap_source: cannot write %s\n", argv[1]);
        return 1;
    }
    QTextStream out(&file);
    out << "// Generated from the program's bitmaps at build time.\n#include \"bitmaps.h\"\n\n"
           "namespace valdrek::bitmaps {\nnamespace {\n";
    QStringList names;
    for (int i = 2; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        const QString name = argument.section(u'=', 0, 0);
        // The text before the first '=' is the name and everything after it is the path, so a path
        // may itself hold '='; premultiplied ARGB32 gives each pixel as one 32-bit word, as Bitmap
        // expects.
        const QImage image = QImage(argument.section(u'=', 1)).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        if (image.isNull()) {
            std::fprintf(stderr, "valdrek_bitmap_source: cannot read %s\n", argv[i]);
            return 1;
        }
        out << "const std::uint32_t " << name << "Pixels[] = {";
        bool opaque = true;
        for (int y = 0; y < image.height(); ++y) {
            // Reading by scan line skips any padding at a row's end, so the array holds exactly
            // width times height words.
            const auto* row = reinterpret_cast<const quint32*>(image.constScanLine(y));
            out << '\n';
            for (int x = 0; x < image.width(); ++x) {
                // Written in lowercase hex without leading zeros, e.g. 0xff00ff00, or 0x0 for a
                // transparent pixel.
                out << "0x" << QString::number(row[x], 16) << ',';
                // A single pixel with alpha below 255 makes the whole bitmap non-opaque.
                opaque = opaque && qAlpha(row[x]) == 255;
            }
        }
        out << "\n};\n";
        // The Bitmap definitions are collected and written after the anonymous namespace closes,
        // so the pixel arrays stay local to the file while the named Bitmaps match the extern
        // declarations.
        names << QStringLiteral("const Bitmap %1{%2, %3, %1Pixels, %4};\n")
                     .arg(name)
                     .arg(image.width())
                     .arg(image.height())
                     .arg(opaque ? QStringLiteral("true") : QStringLiteral("false"));
    }
    out << "} // namespace\n\n";
    for (const QString& line : names)
        out << line;
    out << "\n} // namespace valdrek::bitmaps\n";
    // A stream error or a failed flush gives status 1, so a partly written source does not pass as
    // a success.
    return out.status() == QTextStream::Ok && file.flush() ? 0 : 1;
}
