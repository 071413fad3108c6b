#pragma once

#include "output/VideoExport.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QSpinBox;

namespace quillaby {

// "Export Video": the format (H.264, ProRes 4444 or a PNG sequence), the quality of H.264
// (its constant rate factor) and whether the page background is transparent, which only
// ProRes and PNG can carry. OK takes the choice; the file is chosen afterwards.
class VideoExportDialog : public QDialog
{
    Q_OBJECT

public:
    VideoExportDialog(const VideoExportOptions &initial, QWidget *parent);

    VideoExportOptions options() const;

private:
    void followFormat();

    QComboBox *m_format;
    QSpinBox *m_quality;
    QCheckBox *m_transparent;
};

// The caption of each format in the dialog, and in the progress window.
QString videoFormatCaption(VideoCodec codec);

} // namespace quillaby
