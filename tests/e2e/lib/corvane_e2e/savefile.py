"""The game's saved-game files ("gameNN.crv") and "hiscore.dat", as the
runs under Wine read, check and break them.

A saved game is a flat run of records: a little-endian 32-bit length, a
32-bit tag (the four letters with the first in the high byte, so reversed
on disk), then the data. The records the game writes, in order: VERS, FNAM
(the slot's label, none when empty), NAME (the player, none when empty),
APPR (the game's counters), GLXY, GXDT (the galaxy), SHIP, SDTA (the ship),
MESG (the log). Every number in them is a little-endian int32.
"""
import struct

SYSTEMS = ("shieldgen", "sensors", "map", "engines", "phasers", "tubes", "computer")
CUBE = 1
DEGREES_PER_RADIAN = 57.29582790879778


# --- records -----------------------------------------------------------------

def parse_save(data):
    """The records of a file's bytes, [(name, data), ...] in file order.
    Raises ValueError where the game's reader would stop: a torn header or
    a record running past the end."""
    chunks, at = [], 0
    while at < len(data):
        if len(data) - at < 8:
            raise ValueError("torn record header at %d" % at)
        length = struct.unpack_from("<I", data, at)[0]
        name = data[at + 4:at + 8][::-1].decode("latin-1")
        if length > len(data) - at - 8:
            raise ValueError("%s record of %d bytes runs past the end at %d" % (name, length, at))
        chunks.append((name, bytes(data[at + 8:at + 8 + length])))
        at += 8 + length
    return chunks


def read_save(path):
    with open(path, "rb") as file:
        return parse_save(file.read())


def record_bytes(name, data, length=None):
    """One record; `length` overrides the length field (for broken files)."""
    return struct.pack("<I", len(data) if length is None else length) + name.encode("latin-1")[::-1] + data


def save_bytes(chunks):
    return b"".join(record_bytes(name, data) for name, data in chunks)


def chunk(chunks, name, default=None):
    """The data of the first record of that name."""
    return next((data for found, data in chunks if found == name), default)


def ints(data):
    return list(struct.unpack("<%di" % (len(data) // 4), data[:len(data) // 4 * 4]))


# --- what the records hold ----------------------------------------------------

def _text(chunks, name):
    data = chunk(chunks, name)
    return None if data is None else data.split(b"\0", 1)[0].decode("latin-1")


def label(chunks):
    """The slot's FNAM label, None without the record."""
    return _text(chunks, "FNAM")


def player_name(chunks):
    """The NAME record's name, None without the record."""
    return _text(chunks, "NAME")


def version(chunks):
    return ints(chunk(chunks, "VERS"))[0]


STATE_FIELDS = ("shown_x", "shown_y", "idle_ticks", "camera_yaw", "hours_left", "cubes_destroyed",
                "planets_assimilated", "worlds_struck", "starbase_attacks", "hours_used", "score", "difficulty")


def game_state(chunks):
    """APPR's twelve counters by name, plus the counts of torpedoes and beams in flight."""
    values = ints(chunk(chunks, "APPR"))
    state = dict(zip(STATE_FIELDS, values))
    state["torpedoes_in_flight"] = values[12]
    state["beams_in_flight"] = values[13 + 5 * values[12]]
    return state


def _float32(value):
    return struct.unpack("<f", struct.pack("<f", value))[0]


def ship(chunks):
    """SDTA: position (galaxy sector 0-63, quadrant and sector 0-7), heading
    in radians and as the bridge shows it (whole degrees truncated), energy,
    shields, torpedoes, condition, shields up and the seven systems."""
    values = ints(chunk(chunks, "SDTA"))
    gx, gy, fixed = values[0:3]
    heading = _float32(fixed / 65536.0)
    result = {
        "galaxy_x": gx, "galaxy_y": gy, "quadrant": (gx // 8, gy // 8), "sector": (gx % 8, gy % 8),
        "heading_fixed": fixed, "heading": heading, "heading_degrees": int(heading * DEGREES_PER_RADIAN),
        "energy": values[3], "shields": values[4], "torpedoes": values[5], "condition": values[6],
        "shields_up": values[7],
    }
    result.update(zip(SYSTEMS, values[8:15]))
    return result


def messages(chunks):
    """The ship's log, newest first."""
    data = chunk(chunks, "MESG")
    count, at, log = struct.unpack_from("<i", data)[0], 4, []
    for _ in range(count):
        length = struct.unpack_from("<i", data, at)[0]
        log.append(data[at + 4:at + 4 + length].decode("latin-1"))
        at += 4 + length
    return log


def galaxy(chunks):
    """GXDT: 64 quadrants in index order (qx * 8 + qy), each
    {"visited": bool, "objects": [(x, y, type, subtype, value), ...]}."""
    values, at, quadrants = ints(chunk(chunks, "GXDT")), 0, []
    for _ in range(64):
        visited, count = values[at], values[at + 1]
        objects = [tuple(values[at + 2 + 5 * i:at + 7 + 5 * i]) for i in range(count)]
        quadrants.append({"visited": visited != 0, "objects": objects})
        at += 2 + 5 * count
    return quadrants


def won_game_score(difficulty, hours_used, assimilated, struck, attacks):
    base = {101: 750, 102: 999}.get(difficulty, 500)
    return max(100, base - hours_used - 50 * (assimilated + 2 * (struck + attacks)))


def values(chunks):
    """The save in craftsave's printed keys and forms (all strings), to
    compare with what it printed and with what the screen shows."""
    state, ship_values, quadrants = game_state(chunks), ship(chunks), galaxy(chunks)
    cubes = [(q // 8, q % 8, o) for q, quadrant in enumerate(quadrants) for o in quadrant["objects"] if o[2] == CUBE]
    result = {
        "label": label(chunks) or "",
        "difficulty": state["difficulty"],
        "name": player_name(chunks) or "",
        "quadrant": "%d,%d" % ship_values["quadrant"],
        "sector": "%d,%d" % ship_values["sector"],
        "heading": ship_values["heading_degrees"],
        "yaw": state["camera_yaw"],
        "hours": state["hours_left"],
        "energy": ship_values["energy"],
        "shields": ship_values["shields"],
        "shieldsup": ship_values["shields_up"],
        "torpedoes": ship_values["torpedoes"],
        "condition": ship_values["condition"],
        "cubes": len(cubes),
        "destroyed": state["cubes_destroyed"],
        "assimilated": state["planets_assimilated"],
        "struck": state["worlds_struck"],
        "attacks": state["starbase_attacks"],
        "hoursused": state["hours_used"],
        "score": state["score"],
        "wonscore": won_game_score(state["difficulty"], state["hours_used"], state["planets_assimilated"],
                                   state["worlds_struck"], state["starbase_attacks"]),
    }
    result.update((system, ship_values[system]) for system in SYSTEMS)
    if len(cubes) == 1:
        qx, qy, cube = cubes[0]
        result["lastcube"] = "%d,%d,%d,%d" % (qx, qy, cube[0], cube[1])
        result["strength"] = cube[4]
    return {key: str(value) for key, value in result.items()}


def parse_values(text):
    """craftsave's printed key=value lines (CR LF under Wine) as a dict."""
    return dict(line.split("=", 1) for line in text.splitlines() if "=" in line)


# --- broken slot files ------------------------------------------------------

def with_length(data, name, length):
    """The file's bytes with the first `name` record's length field set to
    `length` (0xFFFFFFFF for a label longer than any file)."""
    at = 0
    while at + 8 <= len(data):
        if data[at + 4:at + 8][::-1].decode("latin-1") == name:
            return data[:at] + struct.pack("<I", length) + data[at + 4:]
        at += 8 + struct.unpack_from("<I", data, at)[0]
    raise ValueError("no %s record" % name)


def with_version(data, number):
    """The file's bytes with VERS holding another version number."""
    return save_bytes([(name, struct.pack("<i", number) if name == "VERS" else payload)
                       for name, payload in parse_save(data)])


def truncated(data, size=None):
    """The file cut short: by default in the middle of its last record."""
    return data[:len(data) - 3 if size is None else size]


# --- hiscore.dat --------------------------------------------------------------

def hiscore_bytes(rows):
    """"hiscore.dat" for rows [(name, score), ...]: an int32 name length, the
    name's bytes and an int32 score each. The game reads exactly ten."""
    out = b""
    for name, score in rows:
        encoded = name.encode("latin-1")
        out += struct.pack("<i", len(encoded)) + encoded + struct.pack("<i", score)
    return out


def write_hiscores(path, rows):
    with open(path, "wb") as file:
        file.write(hiscore_bytes(rows))


def read_hiscores(path):
    """The rows of a "hiscore.dat" as [(name, score), ...]."""
    with open(path, "rb") as file:
        data = file.read()
    rows, at = [], 0
    while at + 4 <= len(data):
        length = struct.unpack_from("<i", data, at)[0]
        name = data[at + 4:at + 4 + length].split(b"\0", 1)[0].decode("latin-1")
        rows.append((name, struct.unpack_from("<i", data, at + 4 + length)[0]))
        at += 8 + length
    return rows
