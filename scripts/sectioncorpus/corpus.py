"""The corpus's records: a section as one writing of it, and a family's file."""

# The order a member file's properties are written in.
ORDER = ["h", "hw", "h4", "b", "b2", "b6", "b8", "b9", "b14", "tw", "tf", "t12", "tf2", "r",
         "32", "33", "34", "35", "36", "37", "38", "39",
         "ey1", "ey2", "ez1", "ez2", "A", "Iy", "Iz", "It", "Wply", "Wplz", "Avy", "Avz"]


def entry(name, writing, shapes, properties, steelnl=None):
    """One section as one writing gives it: the host shape indexes it is written with, its
    properties, and steelnl's shape code where steelnl checks the family (None: it does not)."""
    record = {"name": name, "writing": writing, "shapes": list(shapes)}
    if steelnl is not None:
        record["steelnlShape"] = steelnl
    record["properties"] = properties
    return record


def without(properties, *names):
    return {k: v for k, v in properties.items() if k not in names}


def with_values(properties, values):
    changed = dict(properties)
    changed.update(values)
    return {k: changed[k] for k in ORDER if k in changed}


def family_file(family, description, source, sections):
    return {"family": family, "description": description, "source": source, "sections": sections}
