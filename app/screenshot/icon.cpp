// Draws the program's icon: a steam generator's tube between a hot coolant
// line falling and a water line rising. icon <file.png> [size]
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: icon <file.png> [size]\n");
        return 2;
    }
    const int size = argc > 2 ? std::atoi(argv[2]) : 128;
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 128.0, size / 128.0);
    // The teal of the window's panel.
    p.setPen(QPen(QColor(0, 96, 96), 4));
    p.setBrush(QColor(0, 172, 172));
    p.drawRoundedRect(QRectF(6, 6, 116, 116), 20, 20);
    QPainterPath coolant(QPointF(20, 30));
    coolant.cubicTo(50, 40, 80, 60, 108, 64);
    p.setPen(QPen(QColor(208, 32, 32), 9, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(coolant);
    QPainterPath water(QPointF(20, 104));
    water.cubicTo(40, 80, 56, 78, 72, 78);
    water.lineTo(90, 78);
    water.cubicTo(98, 78, 104, 86, 108, 92);
    p.setPen(QPen(QColor(32, 64, 200), 9, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(water);
    p.end();
    if (!image.save(QString::fromLocal8Bit(argv[1]), "png")) {
        std::fprintf(stderr, "icon: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
