// A results page with pictures: the module's lines in its static texts and one picture per row of
// its picture table, set up once when the window is made. A module's ultimate results dialog is
// this page over its class of lines with its two tables.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <span>

#include "common/codefw/results/result_picture.h"
#include "common/codefw/results/results_dialog.h"
#include "common/moduleui/micm.h"

namespace codefw {

template <class ResultLines, std::size_t PictureCount>
class PicturedResultsPage : public ResultsDialogOf<ResultLines> {
public:
    using PictureRows = std::span<const ResultPictureRow<ResultLines>, PictureCount>;

    // Copies the results: definition, record, host data and unit service. The tables are the
    // module's and outlive the page.
    PicturedResultsPage(const RTF_Results& results, std::span<const LineControl> lines, PictureRows pictures)
        : ResultsDialogOf<ResultLines>(results, lines), rows_(pictures)
    {
    }

    // The pictures, then the texts.
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        ShowResultPictures<ResultLines>(*this, this->Lines(), rows_, controls_);
        this->UpdateData(FALSE);
        return TRUE;
    }

private:
    PictureRows rows_;
    std::array<moduleui::MIcm, PictureCount> controls_;  // row i on control i
};

// A module's page over its class of lines and its two tables, as the module's results description
// creates it.
template <class ResultLines, std::size_t PictureCount, std::span<const LineControl> (*LinesOf)(),
          std::span<const ResultPictureRow<ResultLines>, PictureCount> (*PicturesOf)()>
class ResultsPageOf final : public PicturedResultsPage<ResultLines, PictureCount> {
public:
    explicit ResultsPageOf(const RTF_Results& results)
        : PicturedResultsPage<ResultLines, PictureCount>(results, LinesOf(), PicturesOf())
    {
    }

    static std::unique_ptr<ResultsDialog> Create(const RTF_Results& results)
    {
        return std::make_unique<ResultsPageOf>(results);
    }
};

}  // namespace codefw
