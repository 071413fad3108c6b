#include "VideoExportDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

namespace quillaby {

namespace {

constexpr VideoCodec codecs[] = {VideoCodec::H264, VideoCodec::ProRes4444, VideoCodec::PngSequence};
constexpr int lowestCrf = 0;
constexpr int highestCrf = 51;

int indexOf(VideoCodec codec)
{
    for (int i = 0; i < static_cast<int>(std::size(codecs)); ++i) {
        if (codecs[i] == codec)
            return i;
    }
    return 0;
}

} // namespace

QString videoFormatCaption(VideoCodec codec)
{
    switch (codec) {
    case VideoCodec::ProRes4444:
        return QStringLiteral("ProRes 4444 video (MOV)");
    case VideoCodec::PngSequence:
        return QStringLiteral("PNG pictures, one per frame");
    default:
        return QStringLiteral("H.264 video (MP4)");
    }
}

VideoExportDialog::VideoExportDialog(const VideoExportOptions &initial, QWidget *parent)
    : QDialog(parent), m_format(new QComboBox(this)), m_quality(new QSpinBox(this)),
      m_transparent(new QCheckBox(QStringLiteral("&Transparent background"), this))
{
    setObjectName(QStringLiteral("VideoExportForm"));
    setWindowTitle(QStringLiteral("Export Video"));

    m_format->setObjectName(QStringLiteral("cbxVideoFormat"));
    for (VideoCodec codec : codecs)
        m_format->addItem(videoFormatCaption(codec));
    m_format->setCurrentIndex(indexOf(initial.codec));

    m_quality->setObjectName(QStringLiteral("txtQuality"));
    m_quality->setRange(lowestCrf, highestCrf);
    m_quality->setValue(initial.crf);
    m_quality->setToolTip(QStringLiteral(" The constant rate factor of H.264: 18 looks like the frames, "
                                         "lower is better and larger, 0 is lossless "));

    m_transparent->setObjectName(QStringLiteral("chkTransparent"));
    m_transparent->setChecked(initial.transparent);
    m_transparent->setToolTip(QStringLiteral(" Leaves the page background out, to lay the roll over other "
                                             "pictures; ProRes and PNG only "));

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("&Format:"), m_format);
    form->addRow(QStringLiteral("&Quality (CRF):"), m_quality);
    form->addRow(QString(), m_transparent);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("buttons"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(m_format, &QComboBox::currentIndexChanged, this, &VideoExportDialog::followFormat);
    followFormat();
}

void VideoExportDialog::followFormat()
{
    const VideoCodec codec = options().codec;
    m_quality->setEnabled(codec == VideoCodec::H264);
    m_transparent->setEnabled(codec != VideoCodec::H264);
}

VideoExportOptions VideoExportDialog::options() const
{
    VideoExportOptions chosen;
    chosen.codec = codecs[std::max(0, m_format->currentIndex())];
    chosen.crf = m_quality->value();
    chosen.transparent = chosen.codec != VideoCodec::H264 && m_transparent->isChecked();
    return chosen;
}

} // namespace quillaby
