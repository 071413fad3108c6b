#include "CreditsChangedNotice.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace quillaby {

namespace {

// A program saving a file may write it in several goes: the notice waits until it is quiet.
constexpr int settleMilliseconds = 300;

} // namespace

CreditsChangedNotice::CreditsChangedNotice(QWidget *parent)
    : QFrame(parent), m_text(new QLabel(tr("The credits list changed on disk."), this)),
      m_update(new QPushButton(tr("&Update"), this)), m_ignore(new QPushButton(tr("I&gnore"), this))
{
    setObjectName(QStringLiteral("frmCreditsChanged"));
    setAccessibleName(m_text->text());
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(0xFF, 0xF4, 0xC4));
    colours.setColor(QPalette::WindowText, Qt::black);
    setPalette(colours);
    m_text->setObjectName(QStringLiteral("lblCreditsChanged"));
    m_update->setObjectName(QStringLiteral("btnCreditsUpdate"));
    m_ignore->setObjectName(QStringLiteral("btnCreditsIgnore"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 3, 8, 3);
    layout->addWidget(m_text, 1);
    layout->addWidget(m_update);
    layout->addWidget(m_ignore);
    hide();

    m_settle.setSingleShot(true);
    m_settle.setInterval(settleMilliseconds);
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, &CreditsChangedNotice::fileTouched);
    // A file replaced as a whole leaves the watch; its folder tells when it is back.
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, &CreditsChangedNotice::fileTouched);
    connect(&m_settle, &QTimer::timeout, this, &CreditsChangedNotice::checkFile);
    connect(m_update, &QPushButton::clicked, this, [this] {
        hide();
        Q_EMIT updateRequested();
    });
    connect(m_ignore, &QPushButton::clicked, this, &QWidget::hide);
}

void CreditsChangedNotice::watch(const QString &path)
{
    hide();
    if (path == m_path)
        return;
    if (!m_watcher.files().isEmpty())
        m_watcher.removePaths(m_watcher.files());
    if (!m_watcher.directories().isEmpty())
        m_watcher.removePaths(m_watcher.directories());
    m_path = path;
    m_stamp = stampOf(path);
    if (path.isEmpty())
        return;
    m_watcher.addPath(QFileInfo(path).absolutePath());
    if (m_stamp.exists)
        m_watcher.addPath(path);
}

CreditsChangedNotice::Stamp CreditsChangedNotice::stampOf(const QString &path)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists())
        return {};
    return {true, info.size(), info.lastModified()};
}

void CreditsChangedNotice::fileTouched()
{
    if (!m_path.isEmpty())
        m_settle.start();
}

void CreditsChangedNotice::checkFile()
{
    const Stamp now = stampOf(m_path);
    if (now.exists && !m_watcher.files().contains(m_path))
        m_watcher.addPath(m_path);
    if (now == m_stamp)
        return;
    m_stamp = now;
    // A file that went away may come back under its name; only a file that is there can be read.
    if (now.exists) {
        show();
        raise();
    }
}

} // namespace quillaby
