#include "host/memberrun/member_texts.h"

#include <stdexcept>

#include "host/codemodules/require.h"
#include "host/memberrun/member_definition.h"
#include "host/objects/host_object.h"
#include "host/objects/member_host_objects.h"
#include "host/objects/unit_service.h"
#include "hostapi/iqdsn_code_service.h"
#include "hostapi/iqdsn_memb_calc.h"
#include "hostapi/iqdsn_memb_res.h"
#include "platform/com/bstr.h"

namespace codecheck {
namespace {

using platform::BStr;
using platform::ComPtr;

constexpr LONG kMemberTextsLanguage = 1;
constexpr LONG kMemberTextsSiUnits = 1;
constexpr LONG kMemberTextsItemColumns = 5;
constexpr LONG kMemberTextsGridTables[] = {1, 2};

class MemberTextReader {
public:
    explicit MemberTextReader(IQDsnMembRes& results) : results_(results) {}

    void Items()
    {
        LONG count = 0;
        Require(results_.GetLineCount(&count), "counting the items");
        for (LONG item = 0; item <= count; ++item) {
            LONG present = 0, group = 0;
            results_.GetLinePresent(item, &present);
            results_.GetLineGroup(item, &group);
            Add(std::to_string(present) + " " + std::to_string(group));
            for (LONG column = 1; column <= kMemberTextsItemColumns; ++column) {
                BStr text;
                results_.GetLineText(item, column, text.Out());
                Add(text.ToUtf8());
            }
        }
    }

    void Tables()
    {
        for (LONG table : kMemberTextsGridTables) {
            LONG rows = 0, columns = 0;
            if (FAILED(results_.GetTableSize(table, &rows, &columns))) continue;
            for (LONG row = 0; row <= rows; ++row)
                for (LONG column = 0; column <= columns; ++column) {
                    LONG outRow = row, empty = 0;
                    BStr text;
                    results_.GetTableCell(table, row, column, &outRow, text.Out(), &empty);
                    Add(text.ToUtf8());
                }
        }
    }

    void Report(const std::vector<ReportField>& fields)
    {
        for (const ReportField& field : fields) {
            const BStr key(field.key);
            LONG answer = 0, handled = 0;
            BStr first, second;
            switch (field.kind) {
            case ReportFieldKind::Value: results_.GetReportValue(key.Get(), first.Out(), second.Out(), &handled); break;
            case ReportFieldKind::Text: results_.GetReportText(key.Get(), first.Out(), &handled); break;
            case ReportFieldKind::Condition: results_.GetReportCondition(key.Get(), &answer, &handled); break;
            case ReportFieldKind::Table: results_.GetReportCount(key.Get(), &answer, &handled); break;
            }
            Add(field.key + "=" + first.ToUtf8() + "|" + second.ToUtf8() + "|" + std::to_string(answer));
        }
    }

    std::vector<std::string> Take() { return std::move(texts_); }

private:
    void Add(std::string text) { texts_.push_back(std::move(text)); }

    IQDsnMembRes& results_;
    std::vector<std::string> texts_;
};

void AppendMemberTexts(std::vector<std::string>& to, std::vector<std::string> texts)
{
    to.insert(to.end(), std::make_move_iterator(texts.begin()), std::make_move_iterator(texts.end()));
}

void CheckMemberPoints(IQDsnClient& code, const host::MemberModel& model, const host::MemberHostObjects& objects,
                 const std::vector<ReportField>& report, const BeforePoint& beforePoint, MemberTexts& run)
{
    const MemberCheck check = BindMember(code, model, objects);
    const LONG count = static_cast<LONG>(model.points.size());
    for (LONG point = 0; point < count; ++point) {
        if (beforePoint) beforePoint(code);
        run.texts.push_back(CalculatePoint(check, objects, point));
        AppendMemberTexts(run.texts, ReadFullResults(check, objects, report));
    }
    check.calc->UpdateMessages(1);
    LONG messages = 0;
    check.calc->GetMessageCount(&messages);
    for (LONG i = 1; i <= messages; ++i) {
        BStr text;
        check.calc->GetMessageText(i, kMemberTextsLanguage, text.Out());
        run.texts.push_back(text.ToUtf8());
    }
}

}  // namespace

MemberCheck BindMember(IQDsnClient& code, const host::MemberModel& model, const host::MemberHostObjects& objects)
{
    MemberCheck check;
    Require(code.CreateCodeService(check.service.Out()), "creating the code service");
    check.definition = codecheck::CreateDefinition(check.service.Get(), model.definition);
    Require(check.service->CreateMemberCalc(check.calc.Out()), "creating the calculation");
    Require(check.calc->SetDefinition(check.definition.Get()), "binding the definition");
    Require(check.calc->BindMember(objects.member.Get()), "binding the member data");
    Require(check.calc->BindSection(objects.section.Get()), "binding the section");
    Require(check.calc->BindForces(objects.forces.Get()), "binding the forces");
    if (objects.calcParams) Require(check.calc->BindCalcParams(objects.calcParams.Get()), "binding the parameters");
    check.units = host::CreateHostObject<host::UnitService>();
    check.points = static_cast<LONG>(model.points.size());
    return check;
}

std::string CalculatePoint(const MemberCheck& check, const host::MemberHostObjects& objects, LONG point)
{
    objects.forces->SelectPoint(static_cast<std::size_t>(point));
    LONG status = 0;
    double ratio = 0.0;
    Require(check.calc->SelectPoint(point + 1, check.points, 0, 0), "selecting a point");
    Require(check.calc->Calculate(&status), "calculating a point");
    Require(check.calc->GetRatio(&ratio), "reading the ratio");
    return std::to_string(status) + " " + std::to_string(ratio);
}

std::vector<std::string> ReadFullResults(const MemberCheck& check, const host::MemberHostObjects& objects,
                                         const std::vector<ReportField>& report)
{
    ComPtr<IQDsnMembRes> results;
    Require(check.calc->CreateResults(results.Out()), "creating the results");
    Require(results->SetLanguage(kMemberTextsLanguage), "switching the language");
    results->SetUnitService(check.units.Get());
    results->InitUnits(kMemberTextsSiUnits);
    Require(results->SetDefinition(check.definition.Get()), "handing the definition to the results");
    results->BindMember(objects.member.Get());
    results->BindSection(objects.section.Get());
    results->BindForces(objects.forces.Get());
    MemberTextReader reader(*results.Get());
    reader.Items();
    reader.Tables();
    reader.Report(report);
    return reader.Take();
}

MemberTexts CheckMember(IQDsnClient& code, std::shared_ptr<const host::MemberModel> model,
                        const std::vector<ReportField>& report, const BeforePoint& beforePoint)
{
    MemberTexts run;
    try {
        const host::MemberHostObjects objects = host::CreateMemberHostObjects(model);
        CheckMemberPoints(code, *model, objects, report, beforePoint, run);
    } catch (const std::exception& error) {
        run.failure = error.what();
    }
    return run;
}

}  // namespace codecheck
