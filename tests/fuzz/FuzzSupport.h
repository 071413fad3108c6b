#pragma once

#include "model/CreditsModel.h"
#include "model/Prompter.h"

#include <QString>
#include <cstddef>
#include <cstdint>

namespace quillaby::fuzz {

// Every target gets LLVMFuzzerInitialize from here: it starts Qt offscreen,
// as the renderer runs (fonts, pictures and painting need a
// QGuiApplication), and puts the demo's pictures beside the input files, so
// that projects naming them (the demo does) decode and draw pictures.

// Writes the input to the file `name` in a folder made for this process and
// returns its path: the readers under test read files.
QString inputFile(const std::uint8_t *data, std::size_t size, const QString &name);

// A prompter that says nothing and answers every question with No.
class SilentPrompter : public Prompter
{
public:
    void tell(const Message &) override {}
    Answer ask(const Question &) override { return Answer::No; }
};

// Loads the project file as the program does, with the built-in new-project
// defaults; false when it does not load.
bool loadProjectFile(const QString &path, CreditsModel &model);

// Ends the run as a finding: libFuzzer keeps the input that led here.
[[noreturn]] void fail(const char *what);

} // namespace quillaby::fuzz
