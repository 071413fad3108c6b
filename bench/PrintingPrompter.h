#pragma once

#include "model/Prompter.h"

#include <cstdio>

// Messages of a benchmark run go to stderr; every question is answered No.
class PrintingPrompter : public quillaby::Prompter
{
public:
    void tell(const quillaby::Message &message) override
    {
        std::fprintf(stderr, "%s\n", qPrintable(message.text));
    }
    quillaby::Answer ask(const quillaby::Question &) override { return quillaby::Answer::No; }
};
