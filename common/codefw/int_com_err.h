// The error flag of the host data access: set by every host call that failed, cleared on
// request. The first failure since the last Clear is kept with its kind and id, so a check
// that cannot go on can say which data it could not read.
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
    kErrDefinition = 6,      // the member definition could not be read
    kErrRelativeLength = 7,  // a length -f times a member length that is not above 0
};

class INT_ComErr {
public:
    void Clear() { error_ = 0; }
    void SetError(int kind, int id)
    {
        if (error_ != 0) return;
        error_ = 1;
        kind_ = kind;
        id_ = id;
    }
    // 1 when a host call failed since the last Clear, else 0.
    int GetError() const { return error_; }
    // The kind and id of the first failure since the last Clear; meaningful while GetError is 1.
    int GetErrorKind() const { return kind_; }
    int GetErrorId() const { return id_; }

protected:
    INT_ComErr() = default;
    ~INT_ComErr() = default;

private:
    int error_ = 0;
    int kind_ = 0;
    int id_ = 0;
};

}  // namespace codefw
