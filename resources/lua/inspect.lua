-- inspect(value [, {depth = n}]): any Lua value as readable text, tables laid
-- out one entry a line and expanded n levels deep (8 unless told). A table met
-- a second time, and a table inside itself, show as {...}.

local type, tostring, pairs, next = type, tostring, pairs, next
local sort, concat = table.sort, table.concat
local rep, find, gsub = string.rep, string.find, string.gsub

local escapes = {["\\"] = "\\\\", ['"'] = '\\"', ["\n"] = "\\n", ["\r"] = "\\r"}

local function quoted(s)
  return '"' .. gsub(s, '[\\"\n\r]', escapes) .. '"'
end

local function keyOrder(a, b)
  local ta, tb = type(a), type(b)
  if ta ~= tb then return ta < tb end
  return tostring(a) < tostring(b)
end

local function isSequence(t)
  local n = #t
  for k in pairs(t) do
    if type(k) ~= "number" or k < 1 or k > n or k % 1 ~= 0 then return false end
  end
  return true
end

local format

local function formatTable(t, level, depth, seen)
  if seen[t] or depth <= 0 then return "{...}" end
  seen[t] = true
  local parts = {}
  local indent = rep("  ", level + 1)
  if isSequence(t) then
    for i = 1, #t do
      parts[i] = indent .. format(t[i], level + 1, depth - 1, seen)
    end
  else
    local keys = {}
    for k in pairs(t) do keys[#keys + 1] = k end
    sort(keys, keyOrder)
    for i = 1, #keys do
      local k = keys[i]
      local name
      if type(k) == "string" and find(k, "^[%a_][%w_]*$") then
        name = k
      else
        name = "[" .. quoted(tostring(k)) .. "]"
      end
      parts[i] = indent .. name .. " = " .. format(t[k], level + 1, depth - 1, seen)
    end
  end
  if next(parts) == nil then return "{}" end
  return "{\n" .. concat(parts, ",\n") .. "\n" .. rep("  ", level) .. "}"
end

format = function(v, level, depth, seen)
  local kind = type(v)
  if kind == "string" then return quoted(v) end
  if kind == "table" then return formatTable(v, level, depth, seen) end
  return tostring(v)
end

return setmetatable({}, {
  __call = function(_, value, options)
    local depth = 8
    if type(options) == "table" and type(options.depth) == "number" then depth = options.depth end
    return format(value, 0, depth, {})
  end,
})
