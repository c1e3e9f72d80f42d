<!DOCTYPE html>
<html lang="fr">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width">
<title>korvane</title>
<link rel="stylesheet" href="korvane.css">
</head>
<body class="box">
<span class="title">Rabaisser · Lower</span>
<div class="lower">
<a class="button" href="app:car_down30">−30 mm</a>
<a class="button" href="app:car_down40">−40 mm</a>
<a class="button" href="app:car_down50">−50 mm</a>
<a class="button" href="app:car_down60">−60 mm</a>
</div>
</body>
</html>
