#pragma once

#include <QIcon>
#include <QIconEngine>
#include <QString>

#include <memory>

class QSvgRenderer;

namespace gui
{

// An icon drawn from one of the program's SVG resources at whatever size is asked for.
// The resource names carry no file suffix; a plain QIcon would consult the MIME database
// for each of them to learn the format, which dominated the editor's start-up time.
class ResourceIcon : public QIconEngine
{
public:
    explicit ResourceIcon(const QString& rqsResource);
    ~ResourceIcon() override;

    // The icon of a resource such as ":Action/Open".
    static QIcon Load(const QString& rqsResource);

    void paint(QPainter* pPainter, const QRect& rRect, QIcon::Mode eMode,
               QIcon::State eState) override;
    QPixmap pixmap(const QSize& rSize, QIcon::Mode eMode, QIcon::State eState) override;
    QSize actualSize(const QSize& rSize, QIcon::Mode eMode, QIcon::State eState) override;
    QIconEngine* clone() const override;
    QString key() const override;

private:
    // Parsed on first use: an icon that is never drawn costs nothing.
    QSvgRenderer* Renderer();

    QString m_qsResource;
    std::unique_ptr<QSvgRenderer> m_pRenderer;
};

} // namespace gui
