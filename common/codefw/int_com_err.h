// The error flag of the host data access: set by every host call that failed, cleared on
// request. The kind and id of a failure say where it happened; only the flag is kept.
#pragma once

namespace codefw {

// Kinds passed to INT_ComErr::SetError.
enum ComErrKind : int {
    kErrForces = 0,
    kErrSection = 1,
    kErrMember = 2,
    kErrCase = 3,
    kErrUnitName = 4,
    kErrUnitValue = 5,
};

class INT_ComErr {
public:
    void Clear() { error_ = 0; }
    void SetError(int /*kind*/, int /*id*/) { error_ = 1; }
    // 1 when a host call failed since the last Clear, else 0.
    int GetError() const { return error_; }

protected:
    INT_ComErr() = default;
    ~INT_ComErr() = default;

private:
    int error_ = 0;
};

}  // namespace codefw
