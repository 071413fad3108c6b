#pragma once

#include "model/DeliveryPresets.h"
#include "output/VideoExport.h"

#include <QDialog>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QSpinBox;

namespace quillaby {

// "Export Video": the project's delivery (model/Delivery.h) to look at and change: a
// named preset that fills in the rest, the format (video files and picture sequences),
// the quality of H.264 and HEVC (their constant rate factor), whether the page background
// is transparent, for the formats that carry alpha, the frame size (the DVD frame, HD,
// Full HD, 4K) and, for the larger sizes, the frame rate. Beneath, the pan controls that
// would judder at that size and rate, with the speeds that would not. OK takes the
// choice; the file is chosen afterwards.
class VideoExportDialog : public QDialog
{
    Q_OBJECT

public:
    // Keeps the delivery shown as a preset of the user's; the preset kept, or none.
    using SavePreset = std::function<std::optional<DeliveryPreset>(const Delivery &delivery)>;

    // Shows the delivery of the model's project; offers the presets given, and Save as
    // Preset when it can keep one.
    VideoExportDialog(const CreditsModel &model, QWidget *parent,
                      std::vector<DeliveryPreset> presets = builtInPresets(), SavePreset savePreset = {});

    // The delivery as the dialog shows it.
    Delivery delivery() const;

private:
    void showDelivery(const Delivery &delivery);
    void applyPreset();
    void showPreset();
    void saveAsPreset();
    void followFormat();
    void followSize();
    void showJudder();

    const CreditsModel &m_model;
    std::vector<DeliveryPreset> m_presets;
    SavePreset m_savePreset;
    // The delivery the controls started from: the project's, or the preset last chosen.
    Delivery m_base;
    QComboBox *m_preset;
    QComboBox *m_format;
    QSpinBox *m_quality;
    QCheckBox *m_transparent;
    QCheckBox *m_interlaced;
    QComboBox *m_size;
    QComboBox *m_rate;
    QLabel *m_judder;
};

// The caption of a frame size: "DVD (720 × 576)", "HD (1280 × 720)", ...
QString videoSizeCaption(const VideoSize &size, const ProjectSettings &settings);

// The caption of each format in the dialog, and in the progress window.
QString videoFormatCaption(DeliveryFormat format);

} // namespace quillaby
