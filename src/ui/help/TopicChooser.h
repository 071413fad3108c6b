#pragma once

#include <QHelpLink>
#include <QList>
#include <QUrl>

class QWidget;

namespace quillaby {

// Asks which of several pages an index keyword leads to. Returns the chosen
// page, or an empty address when the user cancels.
QUrl chooseTopic(QWidget *parent, const QString &keyword, const QList<QHelpLink> &documents);

} // namespace quillaby
