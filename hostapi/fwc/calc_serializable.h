// A record that the host archives through a presentation object: Serialize writes it when the
// archive is storing and reads it when it is loading. Copies copy nothing of the mix-in.
#pragma once

class CArchive;

class CALC_Serializable {
public:
    virtual void Serialize(CArchive& archive) = 0;

protected:
    CALC_Serializable() = default;
    CALC_Serializable(const CALC_Serializable&) = default;
    CALC_Serializable& operator=(const CALC_Serializable&) = default;
    virtual ~CALC_Serializable() = default;
};
