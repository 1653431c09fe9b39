-- wrk script: every request is a fresh upload of a game-like score that the
-- server accepts (with --upload-limit 0), its proof value computed here the
-- way the game computes it. Names are unique per wrk thread and request.
local bit = require("bit")

local next_id = 0
function setup(thread)
  thread:set("id", next_id)
  next_id = next_id + 1
end

local counter = 0
local date = "December 15, 2026"
local comment = "wrk load"
local stats = "0(0)0(0)0(0)0(0)0(0)0(0)10(10)0(0)0(0)3(1)12"

local function proof(name, score, time, text_comment)
  local key = tostring(time)
  local text = name .. tostring(score) .. date .. key .. text_comment
  local sum = 0
  for i = 1, #text do
    local k = key:byte(((i - 1) % #key) + 1)
    sum = (sum + bit.bxor(text:byte(i), k) * i) % 4294967296
  end
  return string.format("%.0f", sum)
end

local function encode(text)
  return (text:gsub("[^%w]", function(c) return string.format("%%%02X", c:byte()) end))
end

function request()
  counter = counter + 1
  local name = "wrk" .. id .. "n" .. counter
  local score = 1 + counter % 40
  local time = os.time()
  local path = "/cgi-bin/pelltor.cgi?game_title=pelltor&game_author=qv&return_type=PLAIN"
    .. "&my_name=" .. name .. "&my_score=" .. score .. "&date=" .. encode(date)
    .. "&time=" .. time .. "&checksum=" .. proof(name, score, time, comment)
    .. "&comment=" .. encode(comment) .. "&stats=" .. encode(stats) .. "&mouseacc=2"
  return wrk.format("GET", path)
end
