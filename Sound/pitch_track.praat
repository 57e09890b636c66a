# Prints the pitch track of a sound, one voiced 10-ms frame a line as
# "SECONDS HZ", for check_voice.sh (Praat's autocorrelation method, 75 to 400 Hz).
form Pitch track
  sentence file
endform
sound = Read from file: file$
pitch = To Pitch: 0.01, 75, 400
frames = Get number of frames
for frame to frames
  hz = Get value in frame: frame, "Hertz"
  if hz <> undefined
    time = Get time from frame number: frame
    appendInfoLine: fixed$(time, 3), " ", fixed$(hz, 1)
  endif
endfor
