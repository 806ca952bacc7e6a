// The error flag of a framework's host data access: set by every host call that failed, cleared
// on request. The first failure since the last Clear is kept with its kind and id (each framework
// numbers its own), so a check that cannot go on can say which data it could not read.
#pragma once

namespace modulecore {

class HostCallError {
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
    HostCallError() = default;
    ~HostCallError() = default;

private:
    int error_ = 0;
    int kind_ = 0;
    int id_ = 0;
};

}  // namespace modulecore
